/*
 * Checks the figures, layout and timing of the play screen's parts. The fixture calls the UI
 * manager directly to show things, presses buttons through the robot, and lets session time run so
 * that timers and fades can be sampled just before and after their turning points. The first test
 * covers the text and price functions alone and needs no world.
 */
#include "engine/text/localization.h"
#include "engine/ui/ui.h"
#include "game/core/game_manager.h"
#include "game/core/layers.h"
#include "game/core/localization_manager.h"
#include "game/hud/action_button.h"
#include "game/hud/actions_screen.h"
#include "game/hud/currency_counters.h"
#include "game/hud/income_bonus_screen.h"
#include "game/hud/main_ui_manager.h"
#include "game/hud/message_screen.h"
#include "game/hud/next_delivery_screen.h"
#include "game/hud/quest_message_screen.h"
#include "game/hud/timed_message_screen.h"
#include "game/interaction/interaction_system.h"
#include "game/player/player_input_system.h"
#include "game/player/player_manager.h"
#include "game/save/data_saver.h"
#include "support/game_test.h"

namespace tallowin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(HudFigures, SpeedUpPricesAndDollarChanges) {
    // One gem for each 30 seconds begun: 29.9 seconds cost 1, 30 cost 2, and 180 cost 180 / 30 + 1
    // = 7. A remainder as small as 0.005 costs nothing.
    const std::pair<float, int> prices[] = {{0.005f, 0}, {0.01f, 1}, {29.9f, 1}, {30.0f, 2}, {180.0f, 7}};
    for (const auto& [seconds, gems] : prices) EXPECT_EQ(DeliverySpeedUpPrice(seconds), gems) << seconds;

    // At most two decimals, rounded, with trailing zeros dropped and a plus sign on gains, so
    // -0.256 becomes -0.26 and 12.5 stays +12.5.
    const std::pair<float, const char*> changes[] = {{100.0f, "+100"}, {12.5f, "+12.5"}, {-0.256f, "-0.26"}};
    for (const auto& [change, text] : changes) EXPECT_EQ(DollarsChangeText(change), text);

    const WallTime now = ManualClock::kDefaultStart;
    // The percentage is cut and not rounded, 5.9 giving 5, and 599 seconds read as 09:59. A bonus
    // whose end has passed shows 00:00 and never a negative time.
    EXPECT_EQ(IncomeBonusText({now + std::chrono::seconds(599), 5.9f}, now), "+5% | 09:59");
    EXPECT_EQ(IncomeBonusText({kMinimumDate, 10}, now), "+10% | 00:00");
}

class HudTest : public GameTest {
protected:
    void PressAndSettle(std::string_view name) {
        robot.Press(name);
        session.Wait(0.3);
    }

    // Bound while the fixture is being built, so the GameTest base must already have the game
    // running by then.
    MainUIManager& screens = *GameManager::Instance().mainUIManager;
    DataSaver& saver = DataSaver::Instance();
    CartEntry order;
};

TEST_F(HudTest, NothingOverlapsOrBlocksTheViewWithEverythingShownAtItsLongest) {
    const std::string longText =
        "A text that goes on for far longer than any that a player should have to read, and "
        "then goes on for as long again, just to see where it ends up on the screen";
    order.remainingOrderTime = 100;
    screens.ShowDeliveryReady();
    screens.UpdateNextDelivery(&order);
    screens.ShowClientNeedHelpInfo(HelpTypes::VehicleSell);
    screens.EnqueueMessage(longText, 3);
    screens.ShowTutorialMessage(longText, longText);
    screens.QuestScreen->ShowMessage(longText, PriceType::Money, 5);
    // Five actions, one more than there are buttons, to fill the row completely.
    screens.ShowAvailableActions(std::vector<ActionData>(5, {ActionType::USE, "ACTION_OPEN_STORAGE"}));
    screens.ShowEndDayButton(true);
    screens.ShowInteractionInfo(longText, longText, false);
    screens.StartLongClick();
    session.Wait(0.5);

    SceneObject& canvas = *screens.MainCanvas;
    std::vector<SceneObject*> parts;
    for (const char* name :
         {"calendar", "store_level", "currency_counters", "settings_open", "tutorial_message", "quest_message",
          "notices", "next_delivery", "actions", "end_day", "hint", "second_hint", "hold_control"}) {
        parts.push_back(&canvas.Child(name));
    }
    // Marks where the fixed parts end. The sticks are appended behind this mark, so they are
    // compared with every fixed part but not with each other.
    const std::size_t hudParts = parts.size();

    // Each way of turning the view brings its own sticks, and the look stick takes the right-hand corner.
    for (const bool looksByDrag : {true, false}) {
        PlayerInputSystem::Instance().ChangeControllerType(looksByDrag);
        // Drops the sticks of the previous way of turning before adding those of the next.
        parts.resize(hudParts);
        if (looksByDrag) {
            parts.push_back(&canvas.Child("alternative_controls").Child("move_area").Child("base"));
        } else {
            for (const char* stick : {"move_area", "look_stick_area"}) {
                parts.push_back(&canvas.Child("standard_controls").Child(stick).Child("base"));
            }
        }
        for (const int width : {960, 1280, 1680}) {
            session.Resize({width, 720});
            // A step after the resize lets the layout settle before rectangles are read.
            session.Step();
            for (std::size_t i = 0; i < hudParts; ++i) {
                const Rect rect = Widget::Of(*parts[i]).ScreenRect();
                // An empty rectangle overlaps nothing, so a part that was not laid out would pass
                // the next check unseen.
                EXPECT_FALSE(IsEmpty(rect)) << parts[i]->name;
                for (std::size_t other = i + 1; other < parts.size(); ++other) {
                    EXPECT_TRUE(IsEmpty(Intersection(rect, Widget::Of(*parts[other]).ScreenRect())))
                        << parts[i]->name << " and " << parts[other]->name << " at " << width
                        << (looksByDrag ? " dragging" : " with sticks");
                }
                // Parts with a button are meant to catch touches. For the rest, whatever is hit at
                // their centre must be on the see-through layer, or they would block turning the
                // view.
                if (parts[i]->FindInChildren<Button>()) continue;
                for (const Widget* hit : Ui::Get().HitTest(rect.Centre())) {
                    EXPECT_EQ(hit->Object().GetLayer(), kSeeThroughUiLayer) << parts[i]->name;
                }
            }
        }
    }
    // Dragging, the button is out of the middle of the view, in the right-hand corner.
    PlayerInputSystem::Instance().ChangeControllerType(true);
    session.Step();
    const Rect endDay = Widget::Of(canvas.Child("end_day")).ScreenRect();
    EXPECT_GT(endDay.min.x, Widget::Of(canvas.Child("hold_control")).ScreenRect().max.x);
}

TEST_F(HudTest, TheActionButtonsFollowTheirListAndTheLanguageButLeaveTheEndDayButtonAlone) {
    const ActionsScreen& hud = *screens.ActionsScreen;
    // Reads only the active buttons, since the list keeps all its buttons and switches the spare
    // ones off.
    const auto shown = [&hud] {
        std::vector<std::string> names;
        for (const Ref<ActionButton>& button : hud.ActionButtons) {
            if (button->Object().IsActive()) names.push_back(button->ActionName->GetText());
        }
        return names;
    };
    const std::vector<ActionData> five{{ActionType::THROW, "ACTION_THROW"},
                                       {ActionType::OPEN, "ACTION_OPEN"},
                                       {ActionType::CLOSE, "ACTION_CLOSE"},
                                       {ActionType::PLACE, "ACTION_PLACE"},
                                       {ActionType::TRASH, "ACTION_TRASH"}};
    ASSERT_EQ(hud.ActionButtons.size(), 4u);
    screens.ShowEndDayButton(true);
    screens.ShowAvailableActions(five);
    // With four buttons for five actions the first four are shown in order and Trash is left out.
    EXPECT_THAT(shown(), ElementsAre("Throw", "Open", "Close", "Place"));

    screens.ShowAvailableActions({{ActionType::USE, "ACTION_USE"}});
    Localization& localization = Localization::Get();
    const auto german = std::ranges::find(localization.Locales(), "de", &Locale::code);
    // The search gives an iterator but Select takes an index, hence the distance from the start.
    localization.Select(static_cast<std::size_t>(german - localization.Locales().begin()));
    // The list is not sent again after the change of language; the buttons must renew their text
    // by themselves.
    EXPECT_THAT(shown(), ElementsAre(LocalizationManager::GetLocalizedString("ACTION_USE")));
    // Rules out a missing translation, which could make the comparison above pass with English on
    // both sides.
    EXPECT_NE(shown().front(), "Use");

    // Read from the right, a row of actions starts at the right, but turning left stays on the left.
    const auto arabic = std::ranges::find(localization.Locales(), "ar", &Locale::code);
    localization.Select(static_cast<std::size_t>(arabic - localization.Locales().begin()));
    screens.ShowAvailableActions({{ActionType::ROTATE_LEFT, "ACTION_ROTATE_LEFT"},
                                  {ActionType::ROTATE_RIGHT, "ACTION_ROTATE_RIGHT"},
                                  {ActionType::PLACE, "ACTION_PLACE"},
                                  {ActionType::PICK_UP_FROM_SHELF, "ACTION_PICK_UP_FROM_SHELF"}});
    session.Step();
    const auto left = [&hud](std::size_t button) { return Widget::Of(*hud.ActionButtons[button]).ScreenRect().min.x; };
    // Buttons 0 and 1 turn left and right and keep their sides, while Place, at 2, now stands to
    // the right of 3.
    EXPECT_LT(left(0), left(1));
    EXPECT_GT(left(2), left(3));

    // An empty list and no list differ: the first keeps the container active without buttons, the
    // second hides it. Neither may touch the end-day button.
    screens.ShowAvailableActions(std::vector<ActionData>{});
    EXPECT_TRUE(hud.ActionContainer->IsActive());
    EXPECT_THAT(shown(), IsEmpty());
    screens.ShowAvailableActions(nullptr);
    EXPECT_FALSE(hud.ActionContainer->IsActive());
    EXPECT_TRUE(hud.EndDayAction->IsActive());
}

TEST_F(HudTest, EachDollarChangeFlashesAfreshAndNoChangeLeavesTheFlashAlone) {
    const CurrencyCounters& counters = *screens.CurrencyCounters;
    const Widget& flash = counters.AddDollarsValue->GetWidget();
    screens.UpdateDollars(1234.5f);
    EXPECT_EQ(counters.Dollars->GetText(), "1234.50");

    // Cleared so that the text checked next can only come from ShowDollarsChange.
    counters.AddDollarsValue->SetText("");
    screens.CurrencyCounters->ShowDollarsChange(12.5f);
    EXPECT_EQ(counters.AddDollarsValue->GetText(), "+12.5");
    // Lands in the middle of the fade, where the alpha is neither 1 nor 0, so a restart or a stop
    // would show.
    session.Wait(1.15);
    const float fading = flash.alpha;
    EXPECT_LT(fading, 1);
    EXPECT_GT(fading, 0);

    screens.CurrencyCounters->ShowDollarsChange(0);
    EXPECT_EQ(counters.AddDollarsValue->GetText(), "+12.5");
    // No time has passed since the sample, so the alpha must match exactly.
    EXPECT_EQ(flash.alpha, fading);

    screens.CurrencyCounters->ShowDollarsChange(-3);
    EXPECT_EQ(counters.AddDollarsValue->GetText(), "-3");
    session.Wait(0.9);
    // Full again 0.9 seconds after the new change. Had the old fade run on, it would be 2.05
    // seconds old by now, and 1.4 seconds are enough to end one.
    EXPECT_EQ(flash.alpha, 1);
    session.Wait(0.5);
    EXPECT_EQ(flash.alpha, 0);
}

TEST_F(HudTest, AnErrorsTimerHidesALaterHintButNotALaterLastingError) {
    // An aim that hits nothing would hide the line by itself.
    InteractionSystem::Instance().LockInput(true);
    const SceneObject& line = *screens.BottomMessageScreen->InteractionHint;
    screens.ShowErrorMessage("error", false, 2);
    session.Wait(1);
    screens.ShowInteractionInfo("hint", "", false);
    // The error's 2 seconds go on counting under the hint: at 1.9 the line is still there, at 2.1
    // it is gone.
    session.Wait(0.9);
    EXPECT_TRUE(line.IsActive());
    session.Wait(0.2);
    EXPECT_FALSE(line.IsActive());

    screens.ShowErrorMessage("error", false, 2);
    // A duration of 0 means no time limit, and it must also cancel the 2 seconds of the error
    // before it, or the line would be gone after the 3-second wait.
    screens.ShowErrorMessage("lasting", false, 0);
    session.Wait(3);
    EXPECT_TRUE(line.IsActive());
}

TEST_F(HudTest, TheCountdownOutlastsAShortGapBetweenOrdersAndOffersItsSpeedUpsAgain) {
    order.remainingOrderTime = 1;
    screens.UpdateNextDelivery(&order);
    screens.ShowDeliveryReady();
    screens.UpdateNextDelivery(nullptr);
    session.Wait(2);
    EXPECT_FALSE(Robot::CanPress("delivery_speed_up_premium"));

    // Dearer than the player can afford.
    const int gems = saver.GetPremium();
    // By the price rule this costs one gem more than the player owns: with 10 gems, 300 seconds
    // cost 11. The press must find the button on offer again and take nothing.
    order.remainingOrderTime = 30.0f * static_cast<float>(gems);
    screens.UpdateNextDelivery(&order);
    session.Wait(2);
    PressAndSettle("delivery_speed_up_premium");
    EXPECT_EQ(saver.GetPremium(), gems);

    screens.UpdateNextDelivery(nullptr);
    // This time no new order follows, so the countdown has to disappear.
    session.Wait(2.6);
    EXPECT_FALSE(screens.DeliveryScreen->IsVisible());
}

TEST_F(HudTest, TimedMessagesTakeTurns) {
    const Label& text = *screens.TimedMessageScreen->_messageText;
    screens.EnqueueMessage("first", 1);
    screens.EnqueueMessage("second", 2);
    // The second message starts when the first ends, so the two fill 1 + 2 = 3 seconds. The
    // samples fall at 0.9, 2.8 and 3.2.
    session.Wait(0.9);
    EXPECT_EQ(text.GetText(), "first");
    session.Wait(1.9);
    EXPECT_EQ(text.GetText(), "second");
    EXPECT_TRUE(text.IsLive());
    session.Wait(0.4);
    EXPECT_FALSE(text.IsLive());
}

TEST_F(HudTest, ThePremiumBonusWaitsUntilItCanBePaidAndThenCountsDown) {
    const int cost = PlayerManager::Instance().GetPremiumIncomeBoostCost();
    // Leaves the player exactly one short of the cost, so the press must neither close the screen
    // nor start the bonus.
    saver.DecreasePremium(saver.GetPremium() - cost + 1);
    screens.IncomeBonusScreen->Show();
    PressAndSettle("income_bonus_premium");
    EXPECT_TRUE(screens.IncomeBonusScreen->IsVisible());
    EXPECT_FALSE(PlayerManager::Instance().IsBonusActive());

    // Now the premium equals the cost, which must be enough, and paying brings it to 0.
    saver.IncreasePremium(1);
    PressAndSettle("income_bonus_premium");
    EXPECT_FALSE(screens.IncomeBonusScreen->IsVisible());
    EXPECT_EQ(saver.GetPremium(), 0);
    // The wait after the press has already taken a fraction of a second, and the display drops
    // fractions, so it reads 14:59 and not 15:00.
    EXPECT_EQ(screens.CurrencyCounters->ExtraDollarsIncome->GetText(), "+10% | 14:59");
}

}  // namespace

}  // namespace tallowin
