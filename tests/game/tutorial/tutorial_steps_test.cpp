/*
 * Checks how tutorial steps begin, count, finish and hand over, first with short lists built by
 * the tests and then with the shipped lessons. The first group replaces the list in the tutorial
 * manager and raises game events by hand, so a step can be tried without playing the action it
 * teaches. The second group starts from prepared saves placed at a chosen lesson and waits to see
 * where the tutorial comes to rest. The saved step number is the common measure: it is the index
 * of the lesson to do, and equals the length of the list at the end.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/view.h"
#include "game/checkout/checkout.h"
#include "game/clients/client_manager.h"
#include "game/clients/store_client.h"
#include "game/clients/talkable_client.h"
#include "game/clients/waiting_client.h"
#include "game/core/environment.h"
#include "game/core/game_manager.h"
#include "game/core/object_spawner.h"
#include "game/hud/main_ui_manager.h"
#include "game/hud/tutorial_message_screen.h"
#include "game/interaction/interaction_system.h"
#include "game/save/data_saver.h"
#include "game/stable/care/horse_minigames_manager.h"
#include "game/stable/horse_entity.h"
#include "game/stable/horses_manager.h"
#include "game/store/cupboard.h"
#include "game/store/screens/priced_item.h"
#include "game/store/store.h"
#include "game/tutorial/event_objectives.h"
#include "game/tutorial/interact_objective.h"
#include "game/tutorial/pointing_hand.h"
#include "game/tutorial/pointing_objectives.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/ui_objectives.h"
#include "playtest/horse_keeping.h"
#include "playtest/prepared_save.h"
#include "playtest/prepared_saves.h"
#include "playtest/scenarios.h"
#include "playtest/service_skills.h"
#include "support/game_test.h"

namespace tallowin {
namespace {

// The shipped game with a list of steps of the test's own in place of the shipped one.
class TutorialStepsTest : public GameTest {
protected:
    static TutorialManager& Tutorial() { return TutorialManager::Instance(); }
    static DataSaver& Saver() { return DataSaver::Instance(); }

    // The scene owns the new step under an object of the given name; the list made by Start merely
    // refers to it.
    template <class Step>
    Step& Add(std::string name) {
        return Scene::Spawn([&]() -> Step& { return Scene::Get().Add(std::move(name)).Add<Step>(); });
    }

    // Begins at the step number found in the save, which is not reset here. To start further on,
    // raise it with IncreaseTutorialStep before the call; the steps behind it are then replayed as
    // done.
    void Start(std::vector<PlayerObjective*> steps) {
        Tutorial().PlayerObjectives.clear();
        for (PlayerObjective* step : steps) {
            step->description = "TUTORIAL_TITLE";
            Tutorial().PlayerObjectives.emplace_back(*step);
        }
        Tutorial().ShowTutorial();
    }

    // Asks for the state of the view, and anything but Hidden counts as shown. The price card test
    // reads the widget's IsShown for the panel stepping aside.
    bool PanelShown() const {
        return GameManager::Instance().mainUIManager->TutorialScreen->GetView().State() != ViewState::Hidden;
    }
};

TEST_F(TutorialStepsTest, AStepDoneAsItBeginsMovesOnAfterThePauseAndTheLastOneEndsTheTutorial) {
    auto& first = Add<IncreaseStableLevelObjective>("first");
    auto& last = Add<IncreaseStableLevelObjective>("last");
    // A stable level of 0 is already reached, so both steps are done the moment they begin.
    first.minLevelToAutoComplete = last.minLevelToAutoComplete = 0;
    Start({&first, &last});
    EXPECT_EQ(Saver().GetTutorialStep(), 1);
    // During the pause between steps none is active, although the saved number has already moved
    // on to 1.
    EXPECT_EQ(Tutorial().ActiveStep(), nullptr);

    session.Wait(0.3);
    EXPECT_EQ(Saver().GetTutorialStep(), 2);
    EXPECT_TRUE(Tutorial().IsCompleted());
    EXPECT_EQ(Tutorial().ActiveStep(), nullptr);
    session.Wait(1);
    EXPECT_FALSE(PanelShown());
}

TEST_F(TutorialStepsTest, ResumingReplaysTheStepsBehindAndALanguageChangeRewritesThePanel) {
    std::vector<PlayerObjective*> steps;
    std::vector<int> replayed(5);
    for (int index = 0; index < 5; ++index) {
        steps.push_back(&Add<HireHorseObjective>(fmt::format("step_{}", index)));
        // The event marks a step that is passed over as already done. The counters are captured by
        // reference, so the vector must have its full size before the loop; the index is copied
        // for each step.
        steps.back()->OnInactiveStep.Subscribe(*steps.back(), [&replayed, index] { ++replayed[index]; });
    }
    // Comes before Start, so the list is entered at index 3 with three steps behind it. Those are
    // replayed once each, which gives 1, 1, 1, 0, 0.
    for (int done = 0; done < 3; ++done) Saver().IncreaseTutorialStep();
    steps[3]->TutorialObjective = false;
    Start(steps);
    EXPECT_EQ(replayed, (std::vector<int>{1, 1, 1, 0, 0}));
    EXPECT_EQ(Tutorial().ActiveStep(), steps[3]);
    EXPECT_FALSE(Tutorial().IsCompleted());

    // Changed after the panel was filled, so the new text can appear there only if the language
    // change makes the panel read the step again.
    steps[3]->description = "TUTORIAL_VISIT_STABLE";
    const TutorialMessageScreen& panel = *GameManager::Instance().mainUIManager->TutorialScreen;
    Localization& texts = Localization::Get();
    const std::vector<Locale>& locales = texts.Locales();
    // Select takes the position in the list of locales, so the code is turned into an index first.
    texts.Select(std::ranges::find(locales, "de", &Locale::code) - locales.begin());
    EXPECT_EQ(panel.TutorialTitle->GetText(), texts.Translate("TUTORIAL_OBJECTIVE"));
    EXPECT_EQ(panel.TutorialContent->GetText(), texts.Translate("TUTORIAL_VISIT_STABLE"));
    // If the key came back untranslated, both sides of the check above would still match; this
    // rules that out.
    EXPECT_NE(panel.TutorialContent->GetText(), "TUTORIAL_VISIT_STABLE");
}

TEST_F(TutorialStepsTest, ACheckoutLessonCountsAllSalesButIsDoneOnlyAtASaleAfterItBegins) {
    // More sales than the lesson's 20, made before it begins. They show in its text as 25/20, yet
    // the step stays at 0 until another sale is reported.
    for (int sale = 0; sale < 25; ++sale) Saver().IncreaseCheckouts();
    auto& sales = Add<CheckoutObjective>("sales");
    auto& next = Add<HasObjectsOfType>("next");
    Start({&sales, &next});
    session.Wait(1.5);
    EXPECT_EQ(Saver().GetTutorialStep(), 0);
    EXPECT_THAT(sales.GetDesctiption(), testing::EndsWith(" 25/20"));

    Saver().IncreaseCheckouts();
    // Count and event are raised by hand, in this order, so no client has to be served at a
    // checkout.
    GameManager::Instance().OnCheckoutDone.Raise();
    EXPECT_EQ(Saver().GetTutorialStep(), 1);
}

TEST_F(TutorialStepsTest, AnActionLessonCountsOnlyItsOwnKindOfAction) {
    auto& opening = Add<ActioneDoneObjective>("opening");
    opening.ActionType = ActionType::OPEN;
    opening.ActionsNumber = 3;
    // The second step gives the tutorial somewhere to go, so that finishing the first shows as
    // step 1 and not as the end of the list.
    Start({&opening, &Add<HasObjectsOfType>("next")});
    InteractionSystem& system = InteractionSystem::Instance();
    // Two of these four are OPEN, one short of the 3 asked for. If the kinds were not told apart,
    // the third action would already end the lesson.
    for (const ActionType type : {ActionType::OPEN, ActionType::THROW, ActionType::OPEN, ActionType::PLACE}) {
        system.OnActionDone.Raise(type);
    }
    EXPECT_EQ(Saver().GetTutorialStep(), 0);
    system.OnActionDone.Raise(ActionType::OPEN);
    EXPECT_EQ(Saver().GetTutorialStep(), 1);
}

TEST_F(TutorialStepsTest, AHorseLessonIsDoneAtOnceForAnOwnerOfEnoughHorsesAndOtherwiseWaitsForTheNext) {
    auto& enough = Add<BuyNewHorseObjective>("enough");
    // The player has a horse from the start, so a minimum of 1 is met at once. The other step
    // keeps its default minimum and waits for the event.
    enough.minHorsesCountToAutoComplete = 1;
    auto& another = Add<BuyNewHorseObjective>("another");
    Start({&enough, &another, &Add<HasObjectsOfType>("next")});
    EXPECT_EQ(Saver().GetTutorialStep(), 1);
    session.Wait(0.3);
    EXPECT_EQ(Tutorial().ActiveStep(), &another);
    // Raises just the event, with no horse bought, to show that the step ends on the report of a
    // new horse.
    HorsesManager::Instance().HorseAdded.Raise(1);
    EXPECT_EQ(Saver().GetTutorialStep(), 2);
}

TEST_F(TutorialStepsTest, CareOfAnyHorseCountsOnlyForItsOwnKindOfCare) {
    auto& brushing = Add<FinishHorseMinigameObjective>("brushing");
    // The step is not told which care to wait for, so this relies on its default being the
    // brushing.
    Start({&brushing, &Add<HasObjectsOfType>("next")});
    HorseEntity& horse = HorseInStall(robot, 0);
    HorseMinigamesManager& minigames = HorseMinigamesManager::Instance();
    HorseMinigamesManager::MinigameFinished.Raise(*minigames.CleaningHorseMinigame, horse);
    EXPECT_EQ(Saver().GetTutorialStep(), 0);
    HorseMinigamesManager::MinigameFinished.Raise(*minigames.BrushingHorseMinigame, horse);
    EXPECT_EQ(Saver().GetTutorialStep(), 1);
}

TEST_F(TutorialStepsTest, AButtonLessonWithoutAHandIsDoneByAnyOfItsButtons) {
    auto& pressing = Add<PressButtonObjective>("pressing");
    for (const char* name : {"settings_open", "end_day"}) {
        pressing.ButtonsToCheck.emplace_back(Scene::Get().FindObject(name)->Get<Button>());
    }
    Start({&pressing, &Add<HasObjectsOfType>("next")});
    EXPECT_EQ(Tutorial().GuiHand->ShownTarget(), nullptr);
    // Uses the last button in the list, so a step that watched just the first would fail here.
    pressing.ButtonsToCheck.back()->Clicked.Raise();
    EXPECT_EQ(Saver().GetTutorialStep(), 1);
}

TEST_F(TutorialStepsTest, NothingToTapCountsAsDoneButLeavesTheTutorialWhereItIs) {
    auto& boxes = Add<InteractableOfType>("boxes");
    // There is no box under the spawner, so the step has nothing to point at and reports itself
    // completed. That alone does not advance the tutorial: a second later the same step is still
    // active at index 0.
    boxes.Parent = Environment::Instance().CardboxSpawner->Object();
    Start({&boxes, &Add<HasObjectsOfType>("next")});
    EXPECT_TRUE(boxes.IsCompleted());
    session.Wait(1);
    EXPECT_EQ(Saver().GetTutorialStep(), 0);
    EXPECT_EQ(Tutorial().ActiveStep(), &boxes);
}

TEST_F(TutorialStepsTest, SomeoneTalkedToOnAnEarlierRunLeavesTheGameAndTheQueue) {
    auto& neighbour = Robot::Place("neighbour").Get<TalkableClient>();
    Store& store = *Environment::Instance().store;
    store.Cupboards().front()->AddProducts(/*productId=*/0, /*count=*/5, /*shelfIndex=*/0);
    store.SetOpen(true);
    neighbour.Object().Get<WaitingClient>().StartWaiting();
    StoreClient& client = *neighbour.storeClient;
    // Makes sure the neighbour really counts as a shopper, or the empty list at the end would
    // prove nothing.
    ASSERT_EQ(ClientManager::Instance().ShoppingClients().size(), 1u);
    Checkout& checkout = *store.GetCheckouts().front();
    checkout.AddToQueue(client);

    auto& talk = Add<TalkWithNpcObjective>("talk");
    talk.talkableClient = neighbour;
    // Puts the talk behind the saved step, so Start replays it instead of beginning it. The replay
    // has to take the neighbour out of the scene, the list of shoppers and the queue; a client
    // left in the queue while inactive could never be served.
    Saver().IncreaseTutorialStep();
    Start({&talk, &Add<HasObjectsOfType>("next")});
    EXPECT_FALSE(neighbour.Object().IsActive());
    EXPECT_TRUE(ClientManager::Instance().ShoppingClients().empty());
    EXPECT_EQ(checkout.GetQueueLength(), 0);
}

TEST_F(TutorialStepsTest, ThePanelStepsOutOfSightWhileThePriceCardIsUp) {
    // Nothing in this test finishes a plain objective, so the panel stays up until the price card
    // covers it.
    Start({&Add<PlayerObjective>("lesson")});
    session.Wait(1);
    const Widget& panel = Widget::Of(GameManager::Instance().mainUIManager->TutorialScreen->GetView());
    ASSERT_TRUE(PanelShown());
    EXPECT_TRUE(panel.IsShown());

    PricedItem item;
    item.marketPrice = 2;
    item.maxValue = 3;
    item.getPrice = [] { return 1.0f; };
    item.setPrice = [](float /*price*/) {};
    GameManager::Instance().ShowPriceChangeLabel(item);
    session.Wait(1);
    EXPECT_FALSE(panel.IsShown());
    robot.Press("price_close");
    session.Wait(1);
    EXPECT_TRUE(panel.IsShown());
}

// A save from the lesson of the first box, with the box gone and nothing on the shelves, as a service that moves boxes
// to the warehouse or a crash would leave it: the lessons of the box and of the price tag have nothing to show, and
// the tutorial goes on to the open sign instead of waiting for ever.
TEST_F(NewGameTest, TheLessonsOfTheFirstBoxMoveOnWhenThereIsNoBox) {
    PreparedSave save;
    save.tutorialStep = 5;
    StartFrom(session, save);
    GetIntoGame(robot);
    session.WaitUntil("the open sign's lesson", [] { return DataSaver::Instance().GetTutorialStep() == 9; });
    // The lessons 5 to 8 are passed over; the extra wait shows that the tutorial stops at 9 and
    // does not run on.
    session.Wait(2);
    EXPECT_EQ(DataSaver::Instance().GetTutorialStep(), 9);
}

// Finds a lesson by the name of its scene object in the list of the running game. A wrong name
// throws, because the index it would otherwise give is the length of the list, which means a
// finished tutorial and could let a test pass.
int ShippedLesson(std::string_view name) {
    const auto& steps = TutorialManager::Instance().PlayerObjectives;
    const auto found = std::ranges::find(
        steps, name, [](const Ref<PlayerObjective>& step) { return std::string_view(step->Object().name); });
    if (found == steps.end()) throw std::invalid_argument(fmt::format("no lesson {}", name));
    return static_cast<int>(found - steps.begin());
}

// Whatever the player did before the tutorial came to it, a lesson that has nothing left to teach moves on rather
// than waiting for ever.
TEST_F(NewGameTest, ShippedLessonsDoneOutOfTurnMoveOn) {
    const struct {
        const char* from;
        const char* to;
        void (*prepare)(PreparedSave&);
    } cases[] = {
        // A horse groomed and shod already.
        {"step_brush_horse", "step_take_sponge", [](PreparedSave& save) { save.horses = {HorseDatabox{}}; }},
        {"step_shoe_horse", "step_hire_out_horse", [](PreparedSave& save) { save.horses = {HorseDatabox{}}; }},
        // The only horse sold: there is nothing to hire out.
        {"step_hire_out_horse", "step_new_shelf", [](PreparedSave& save) { save.horses.clear(); }},
        // Jobs taken on, one of them repaired: the lessons go as far as its pay.
        {"step_buy_workshop", "step_collect_pay", AddWorkshopJobs},
        // The workshop bought and every job paid for.
        {"step_collect_pay", nullptr, [](PreparedSave& save) { save.services.push_back({.ServiceID = "workshop"}); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.from);
        PreparedSave save;
        each.prepare(save);
        // Looked up before StartFrom, in the game that is already running.
        save.tutorialStep = ShippedLesson(each.from);
        StartFrom(session, save);
        GetIntoGame(robot);
        // A null target means the end of the tutorial, where the step number equals the number of
        // lessons.
        const int end = each.to ? ShippedLesson(each.to) : std::ssize(TutorialManager::Instance().PlayerObjectives);
        // Waits for at least the target, so a tutorial that runs past it ends the wait early and
        // the equality check below reports the number it reached.
        session.WaitUntil(
            fmt::format("the lesson {}", each.to ? each.to : "after the last"),
            [end] { return DataSaver::Instance().GetTutorialStep() >= end; }, 5);
        session.Wait(2);
        EXPECT_EQ(DataSaver::Instance().GetTutorialStep(), end);
    }
}

TEST_F(NewGameTest, SellingTheLastHorseDuringAHorseLessonMovesItOn) {
    PreparedSave save;
    save.tutorialStep = ShippedLesson("step_brush_horse");
    StartFrom(session, save);
    GetIntoGame(robot);
    session.Wait(2);
    // The lesson has to be waiting still, with a horse to brush; otherwise the move after the sale
    // could have another cause.
    ASSERT_EQ(DataSaver::Instance().GetTutorialStep(), ShippedLesson("step_brush_horse"));
    SellHorse(robot, HorsesManager::Instance().GetHorses().front()->StallId);
    session.WaitUntil(
        "the lesson after the brushing",
        [] { return DataSaver::Instance().GetTutorialStep() > ShippedLesson("step_brush_horse"); }, 5);
    session.Wait(2);
    EXPECT_EQ(DataSaver::Instance().GetTutorialStep(), ShippedLesson("step_take_sponge"));
}

// Another service bought in place of the workshop ends the workshop's lesson; the next one says again how to get it.
TEST_F(NewGameTest, TheJobLessonAsksForTheWorkshopUntilItIsBought) {
    PreparedSave save;
    // Money and store level are set ahead for the purchase of the workshop further down.
    save.dollars = 2000;
    save.SetStoreLevel(5);
    save.tutorialStep = ShippedLesson("step_accept_job");
    StartFrom(session, save);
    GetIntoGame(robot);
    session.Wait(2);
    const Label& text = *GameManager::Instance().mainUIManager->TutorialScreen->TutorialContent;
    ASSERT_EQ(DataSaver::Instance().GetTutorialStep(), ShippedLesson("step_accept_job"));
    // One step has two texts. It asks for the workshop while that is missing and for the job once
    // it is bought, and the step number stays the same throughout.
    EXPECT_EQ(text.GetText(), Localization::Get().Translate("TUTORIAL_BUY_WORKSHOP"));
    BuyService(robot, "workshop");
    EXPECT_EQ(text.GetText(), Localization::Get().Translate("TUTORIAL_ACCEPT_JOB"));
    EXPECT_EQ(DataSaver::Instance().GetTutorialStep(), ShippedLesson("step_accept_job"));
}

// The shipped lessons, from a new game to their end, with the first sale within five minutes of play.
TEST_F(NewGameTest, TheTutorialPlaysThroughByFollowingItsPointers) {
    Json report;
    PlayTutorial(session, /*restartEachStep=*/false, report);
    EXPECT_EQ(report["tutorial_steps"], TutorialManager::Instance().PlayerObjectives.size());
    EXPECT_LT(report["first_sale_seconds"], 300);
    EXPECT_TRUE(TutorialManager::Instance().IsCompleted());
}

TEST_F(NewGameTest, TheTutorialPlaysThroughWhenTheGameIsQuitAtEveryStep) {
    Json report;
    // Completion is the one result checked here; the number of steps and the time of the first
    // sale are left to the test above.
    PlayTutorial(session, /*restartEachStep=*/true, report);
    EXPECT_TRUE(TutorialManager::Instance().IsCompleted());
}

}  // namespace
}  // namespace tallowin
