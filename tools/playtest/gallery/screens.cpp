// The HUD at its most crowded, and the shared screens that only a later moment of the game would bring up. This chapter
// shows them itself; its sample texts are no part of the game.
#include "game/core/game_manager.h"
#include "game/core/localization_manager.h"
#include "game/hud/confirm_screen.h"
#include "game/hud/currency_counters.h"
#include "game/hud/dialog_screen.h"
#include "game/hud/income_bonus_screen.h"
#include "game/hud/main_ui_manager.h"
#include "game/hud/quest_message_screen.h"
#include "game/player/player_manager.h"
#include "game/save/goods_records.h"
#include "playtest/first_run.h"
#include "playtest/gallery/features.h"

namespace tallowin {
namespace {

// A pause between groups of notices, so that those of one picture do not hang over into the next.
constexpr double kNoticesGone = 3.5;

// Fills the HUD by direct calls in three rounds: a usual load, everything at once, then an error
// beside a finished quest. Whatever a round does not replace or hide stays for the next, which is
// why there is tidying up in between.
void ShootHud(Photographer& photographer, MainUIManager& screens) {
    // A local that is handed over by address. The screens are told that there is no order before
    // it goes out of scope.
    CartEntry order;
    order.remainingOrderTime = 95;
    screens.UpdateNextDelivery(&order);
    screens.QuestScreen->ShowMessage("Serve 10 customers (4/10)", PriceType::Money, 150);
    screens.ShowAvailableActions({{ActionType::THROW, "ACTION_THROW"}, {ActionType::OPEN, "ACTION_OPEN"}});
    screens.ShowInteractionInfo("Put these on a shelf", "", false);
    photographer.Shoot("hud_usual");

    screens.ShowDeliveryReady();
    screens.UpdateNextDelivery(&order);
    screens.ShowClientNeedHelpInfo(HelpTypes::VehicleSell);
    // The game's own texts, so that each language shows how its longest lines fit.
    const auto text = [](const char* key) { return LocalizationManager::GetLocalizedString(key); };
    screens.EnqueueMessage(text("SERVICE_REMOVE_BOXES_DONE"), 3);
    screens.ShowTutorialMessage(text("TUTORIAL_TITLE"), text("TUTORIAL_STOCK_SHELF"));
    screens.QuestScreen->ShowMessage(text("QUEST_SELL_PRODUCTS") + ": 12/25", PriceType::Premium, 5);
    screens.ShowAvailableActions({{ActionType::ROTATE_LEFT, "ACTION_ROTATE_LEFT"},
                                  {ActionType::ROTATE_RIGHT, "ACTION_ROTATE_RIGHT"},
                                  {ActionType::PLACE, "ACTION_PLACE"},
                                  {ActionType::PICK_UP_FROM_SHELF, "ACTION_PICK_UP_FROM_SHELF"}});
    screens.ShowEndDayButton(true);
    screens.ShowInteractionInfo(text("HINT_STORE_CLOSED"), text("ACTION_SET_PRICE"), false);
    // The amounts are given to the screens directly, and nothing here sets the player's own
    // balance to match.
    screens.UpdateDollars(128450.75f);
    screens.UpdatePremium(1250);
    screens.UpdateStoreLevel(24, 0.6f);
    screens.CurrencyCounters->ShowDollarsChange(42.5f);
    PlayerManager::Instance().EnableIncomeBonus(900, 10);
    // The long click is left open at 0.7 while the picture is taken, and ended only afterwards.
    screens.StartLongClick();
    screens.UpdateLongClick(0.7f);
    photographer.Shoot("hud_everything");

    screens.EndLongClick();
    screens.UpdateNextDelivery(nullptr);
    screens.HideTutorial();
    screens.ShowEndDayButton(false);
    screens.ShowAvailableActions({{ActionType::LEAVE, "ACTION_LEAVE"}});
    screens.HideControls();
    photographer.session.Wait(kNoticesGone);
    screens.QuestScreen->OnCompletedQuest();
    // A loss this time, beside the gain of 42.5 in the picture before.
    screens.CurrencyCounters->ShowDollarsChange(-7);
    screens.ShowErrorMessage("That is not the right change", true, 1);
    photographer.Shoot("error_and_quest_done");
    // Takes away the leave action, so that it is not offered behind the screens that follow.
    screens.ShowAvailableActions(nullptr);
    photographer.session.Wait(kNoticesGone);
}

}  // namespace

// Shows the screens one at a time, each closed before the next is opened. The last stays open, as
// the chapter ends with it.
void ShootScreens(Photographer& photographer) {
    GetIntoGame(photographer.robot);
    MainUIManager& screens = *GameManager::Instance().mainUIManager;
    ShootHud(photographer, screens);

    // The dialog is given text keys, while the confirm screen below gets a finished sentence.
    screens.DialogScreen->SetContext({"WELCOME_TEXT", "WELCOME_CONFIRM", nullptr});
    screens.DialogScreen->Show();
    photographer.Shoot("dialog");
    screens.DialogScreen->Hide();

    // Serves as both answers, so that either one only hides the screen and no horse is sold.
    const auto close = [&screens] { screens.ConfirmScreen->Hide(); };
    screens.ConfirmScreen->Show("Sell Biscuit for $1200? Her stall will be free for another horse.", close, close);
    photographer.Shoot("confirm");
    photographer.robot.Press("confirm_cancel");

    screens.IncomeBonusScreen->Show();
    photographer.Shoot("income_bonus");
}

}  // namespace tallowin
