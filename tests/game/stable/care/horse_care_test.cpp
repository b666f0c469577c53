/*
 * Plays the stable's care minigames through a robot player and checks stats, progress, speech
 * bubbles and what stays blocked while a game runs. The tests load chosen horse records, take a
 * tool, enter the stall, start care and work the horse, then read the results from the managers.
 * The records put the brush stat third, the wash stat fourth and the shoe stat fifth, so {0, 0,
 * 50, 40, 100} is a horse at 50 for brushing and 40 for washing. The tool has to come before the
 * care, since a minigame refuses to start with the wrong one.
 */
#include "playtest/horse_care.h"

#include "engine/render/mesh_renderer.h"
#include "game/core/environment.h"
#include "game/core/game_manager.h"
#include "game/core/helpers/info_3d_object.h"
#include "game/hud/main_ui_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "game/player/tools/player_tool_pickup.h"
#include "game/save/data_saver.h"
#include "game/stable/care/horse_hoof.h"
#include "game/stable/care/horse_legs.h"
#include "game/stable/care/horse_minigames_manager.h"
#include "game/stable/care/minigame_screen.h"
#include "game/stable/horse_entity.h"
#include "game/stable/horse_stall.h"
#include "game/stable/horse_stat_indicator.h"
#include "game/stable/horses_manager.h"
#include "playtest/gym_skills.h"
#include "playtest/interaction_skills.h"
#include "support/game_test.h"

namespace tallowin {
namespace {

class HorseCareTest : public GameTest {
protected:
    // Looks the horse up anew on each call, so it still works after a restart has replaced the
    // objects. FindHorse can give null, so the horse must have loaded before this dereferences it.
    static HorseEntity& Horse(int stall = 0) { return *HorsesManager::Instance().FindHorse(stall); }
    static HorseMinigamesManager& Minigames() { return HorseMinigamesManager::Instance(); }
    static PlayerObject& Player() { return *PlayerManager::Instance()._playerObject; }
    static MinigameScreen& Hud() { return *GameManager::Instance().mainUIManager->MinigameScreen; }
    // Reads progress off the bar the player sees, rounded to whole percent, so that a fill of
    // 0.19999 still compares equal to 20.
    static int Percent() { return static_cast<int>(std::lround(Hud().progressBarImage->fillAmount * 100)); }

    void Begin(HorseToolTypes tool) {
        TakeTool(robot, tool);
        EnterStall(robot, Horse());
        StartCare(robot, Horse());
    }
};

class EveryStallTest : public HorseCareTest, public testing::WithParamInterface<int> {};

TEST_P(EveryStallTest, IsGroomedInTenToThirtySeconds) {
    const int level = GetParam();
    std::vector<HorseDatabox> horses;
    // Level 1 gives four horses, in stalls 0 to 3. Brush and wash stats start at 0, so either care
    // is due, while the shoes at 100 need nothing.
    for (int stall = 0; stall < 2 * (level + 1); ++stall) horses.push_back({stall % 6, stall, 0, 0, 100});
    StartWithHorses(robot, horses, level);

    for (const HorseDatabox& record : horses) {
        SCOPED_TRACE(record.HorseStallId);
        HorseEntity& horse = Horse(record.HorseStallId);
        // Splits the stable in half between the tools. At level 1, stalls 0 and 1 are brushed, 2
        // and 3 washed.
        const bool brushing = record.HorseStallId <= level;
        TakeTool(robot, brushing ? HorseToolTypes::Brush : HorseToolTypes::Sponge);
        EnterStall(robot, horse);
        StartCare(robot, horse);
        const double start = session.Elapsed();
        RubCoat(robot, horse);
        EXPECT_THAT(session.Elapsed() - start, testing::AllOf(testing::Gt(10), testing::Lt(30)));
        EXPECT_GE(brushing ? horse.GetCombingStat() : horse.GetCleanStat(), 98);
        // The finished care clears its own layer on the coat to 0, and the other layer must still
        // be whole at 1, so a brush that also washed would fail here.
        EXPECT_EQ(brushing ? horse.GetSkinHairMess() : horse.GetSkinDirt(), 0);
        EXPECT_EQ(brushing ? horse.GetSkinDirt() : horse.GetSkinHairMess(), 1);
        LeaveStall(robot, horse);
    }
}

INSTANTIATE_TEST_SUITE_P(StableLevel, EveryStallTest, testing::Range(0, 4));

TEST_F(HorseCareTest, AMinigameNeedsAStatBelowFiftyAndItsOwnTool) {
    StartWithHorses(robot, {{0, 0, 100, 100, 100}}, 0);
    const auto tryCleaning = [](int cleanStat) {
        Horse().SetCleanStat(cleanStat);
        MinigameStartError error{};
        Minigames().StartMinigame(HorseMinigame::Types::Cleaning, Horse(), error);
        return error;
    };
    // Need is judged before the tool: with an empty hand, 50 answers NotNeeded and 49 answers
    // WrongTool. The last call below does start the game, and the test ends with it running.
    EXPECT_EQ(tryCleaning(50), MinigameStartError::NotNeeded);
    EXPECT_EQ(tryCleaning(49), MinigameStartError::WrongTool);
    TakeTool(robot, HorseToolTypes::Brush);
    EXPECT_EQ(tryCleaning(49), MinigameStartError::WrongTool);
    TakeTool(robot, HorseToolTypes::Sponge);
    EXPECT_EQ(tryCleaning(49), MinigameStartError::None);
}

TEST_F(HorseCareTest, ATapSaysWhatTheHorseNeedsOrThatTheCareInHandIsNotDue) {
    // Due for a wash; at 50 the brush is not due yet, though its badge shows.
    StartWithHorses(robot, {{0, 0, 50, 40, 100}}, 0);
    // Otherwise the stats could sink while the robot walks, and the brush at 50 could fall due
    // before its row is reached.
    HorsesManager::Instance().statDecreaseEveryTickMin = HorsesManager::Instance().statDecreaseEveryTickMax = 0;
    const struct {
        std::optional<HorseToolTypes> tool;
        const char* words;
        const char* otherTool = nullptr;
    } taps[] = {
        {std::nullopt, "Needs a wash"},
        {HorseToolTypes::Brush, "Tidy enough for now"},
        {HorseToolTypes::Pincers, "The shoes are still good"},
        // The gym's wrench is no care tool, whatever brush it is taken for.
        {std::nullopt, "Needs a wash", "wrench"},
    };
    for (const auto& [tool, words, otherTool] : taps) {
        SCOPED_TRACE(words);
        // A row without a tool takes nothing new, so the order of rows matters: the first runs
        // empty-handed because it comes before the brush is taken.
        if (tool) TakeTool(robot, *tool);
        if (otherTool) TapGymToolStand(robot, otherTool);
        EnterStall(robot, Horse());
        AimAndTap(robot, Horse(), Horse().Object().ToWorld({0, 1.2f, 0}));
        session.Wait(0.5);
        EXPECT_FALSE(Minigames().HasRunningMinigame());
        const auto* bubble = Horse().infoPoint->FindInChildren<Info3dObject>();
        ASSERT_NE(bubble, nullptr);
        EXPECT_THAT(bubble->label->GetText(), testing::HasSubstr(words));
        LeaveStall(robot, Horse());
    }
    EXPECT_TRUE(Horse().hairMessIndicator->Object().IsActive());
}

TEST_F(HorseCareTest, ACareToolGoesBackToItsStandWhenThePlayerLeavesTheStable) {
    StartWithHorses(robot, {{}}, 0);
    TakeTool(robot, HorseToolTypes::Sponge);
    EnterStall(robot, Horse());
    LeaveStall(robot, Horse());
    ASSERT_NE(Player().CurrentTool(), nullptr);

    robot.WalkTo("road_centre");
    EXPECT_EQ(Player().CurrentTool(), nullptr);
    for (const Ref<PlayerToolPickup>& stand : PlayerManager::Instance().playerToolPickups) {
        EXPECT_EQ(stand->renderers.front()->Materials().front(), stand->activeMaterials.front());
    }
}

TEST_F(HorseCareTest, OnlyAWorkedHorseTakesStrokesAndOnlyWhereTheToolIs) {
    StartWithHorses(robot, {{0, 0, 100, 0, 100}}, 0);
    Horse().SetInteractable(false);
    TakeTool(robot, HorseToolTypes::Sponge);
    EnterStall(robot, Horse());
    robot.Sweep({Horse().Object().ToWorld({0, 1.2f, 0.4f}), Horse().Object().ToWorld({0, 1.2f, -0.6f})}, 90,
                [] { return false; });
    EXPECT_EQ(Horse().GetSkinDirt(), 1);

    Horse().SetInteractable(true);
    StartCare(robot, Horse());
    session.Wait(5);
    // Five seconds without a sweep clean just the patch under the sponge: some progress, but under
    // 15 percent.
    EXPECT_THAT(Percent(), testing::AllOf(testing::Gt(0), testing::Lt(15)));
}

TEST_F(HorseCareTest, WhileOneRunsNothingElseHappensToTheHorsesAndAnEmptyHandCanFinishIt) {
    StartWithHorses(robot, {{0, 0, 90, 10, 90}, {1, 1, 90, 10, 90}}, 0);
    Begin(HorseToolTypes::Sponge);
    const int combing = Horse(1).GetCombingStat();
    const int experience = DataSaver::Instance().GetExperience();
    robot.PushTowards(Horse().HorseStall->Object().ToWorld({0.8f, 0, 9}), 12);
    // Measured in the stall's own space. The push aims at z = 9, so a z still under 2 means the
    // player was held inside.
    EXPECT_LT(Horse().HorseStall->Object().ToLocal(Robot::Position()).z, 2) << "the doorway is shut";
    EXPECT_EQ(Horse(1).GetCombingStat(), combing);

    MinigameStartError error{};
    // Horse 1 is due at 10 and the sponge is in hand, so neither need nor tool explains this
    // refusal.
    EXPECT_FALSE(Minigames().StartMinigame(HorseMinigame::Types::Cleaning, Horse(1), error));
    EXPECT_EQ(Minigames().RunningMinigameHorseEntity(), &Horse());
    EXPECT_FALSE(HorsesManager::Instance().TryRemoveHorse(0));
    EXPECT_FALSE(Environment::Instance().CanIncreaseStableLevel());

    Player().ShowTool(nullptr);
    Minigames().FinishRunningMinigame();
    EXPECT_EQ(Horse().GetCleanStat(), 100);
    EXPECT_EQ(DataSaver::Instance().GetExperience(), experience + 1);
    const View& praise = *GameManager::Instance().mainUIManager->MinigameCompleteScreen;
    EXPECT_TRUE(praise.IsVisible());
    session.Wait(3);
    EXPECT_FALSE(praise.IsVisible());
}

TEST_F(HorseCareTest, ATapFromTheAisleDoesNotShutThePlayerOutAndQuittingLosesNoHorse) {
    StartWithHorses(robot, {{0, 0, 10, 90, 90}}, 0);
    TakeTool(robot, HorseToolTypes::Brush);
    robot.WalkTo(Horse().HorseStall->Object().ToWorld({1, 0, 2.8f}));
    StartCare(robot, Horse());
    EnterStall(robot, Horse());
    // Stops partway, past 20 percent, so that the restart interrupts a game with progress to lose.
    RubCoat(robot, Horse(), [] { return Percent() > 20; });
    ASSERT_TRUE(Minigames().HasRunningMinigame());

    Restart();
    session.WaitUntil("the horse", [] { return HorsesManager::Instance().FindHorse(0) != nullptr; });
    EXPECT_FALSE(Minigames().HasRunningMinigame());
    // Partial brushing is not kept: the coat is back at its full 1, and the care can be done from
    // the start.
    EXPECT_EQ(Horse().GetSkinHairMess(), 1);
    BrushHorse(robot, Horse());
}

TEST_F(HorseCareTest, AShoeIsChangedInFiveStepsThatNoWrongMoveAdvances) {
    StartWithHorses(robot, {{0, 0, 100, 100, 10}}, 0);
    Begin(HorseToolTypes::Pincers);
    EXPECT_TRUE(Player().IsLocked());
    // Progress climbs by 20 with each finished step: right tap 20, left tap 40, shoe drag 60, left
    // tap 80, right tap 100.
    TapHoofSide(robot, /*left=*/false);
    session.Wait(1.5);
    EXPECT_EQ(Percent(), 20);
    EXPECT_FALSE(Hud().TapOnRightHint->IsActive());
    robot.Tap(Vec2(1000, 360));
    session.Wait(1.5);
    EXPECT_EQ(Percent(), 20);
    TapHoofSide(robot, /*left=*/true);

    // A shoe let go 0.04 off its place is refused and progress stays at 40; 0.02 off is accepted,
    // so the tolerance lies between the two.
    DragShoeHome(robot, /*miss=*/0.04f);
    session.Wait(1);
    EXPECT_EQ(Percent(), 40);
    DragShoeHome(robot, /*miss=*/0.02f);
    session.Wait(1);
    EXPECT_EQ(Percent(), 60);

    TapHoofSide(robot, /*left=*/true);
    TapHoofSide(robot, /*left=*/false);
    session.WaitUntil("the end", [] { return !Minigames().HasRunningMinigame(); });
    EXPECT_EQ(Percent(), 100);
    EXPECT_GE(Horse().GetShoeStat(), 99);
    EXPECT_FALSE(Player().IsLocked());
    session.Wait(1);
    const HorseHoof& hoof = Horse().HorseLegs->GetHoof(HorseLeg::FrontRight);
    EXPECT_LT(hoof.Object().Position().y, 0.1f) << "the leg is down again";
    for (const Ref<SceneObject>& nail : hoof.NailsAll) {
        EXPECT_TRUE(nail->IsActive());
        EXPECT_LT(glm::distance(nail->Position(), hoof.Object().Position()), 0.1f);
    }
    // Every hoof wears the worn model again, whatever the stat says.
    for (const HorseLeg leg : {HorseLeg::FrontLeft, HorseLeg::FrontRight, HorseLeg::BackLeft, HorseLeg::BackRight}) {
        const std::vector<SceneObject*>& models = Horse().HorseLegs->GetHoof(leg)._horseShoeSkinParent->Children();
        ASSERT_EQ(models.size(), 1u);
        EXPECT_EQ(models.front()->name, HorsesManager::Instance().BrokenHorseShoe.model);
    }

    LeaveStall(robot, Horse());
    // Wearing the shoes out makes a second change due on the same horse, which would fail if the
    // first had left the leg, nails or progress in a used state.
    Horse().SetFullDestoyedHorseShoe();
    ShoeHorse(robot, Horse());
}

}  // namespace
}  // namespace tallowin
