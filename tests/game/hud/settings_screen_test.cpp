/*
 * Works the settings screen through its named buttons and checks the effect in the systems behind
 * it: sound, input, saved data and language. Restarts show what is kept. The last test uses a new
 * game and goes through its opening screens before it practises the controls.
 */
#include "game/hud/settings_screen.h"

#include "engine/text/localization.h"
#include "game/core/game_manager.h"
#include "game/core/sound_engine.h"
#include "game/hud/controls_tutorial_screen.h"
#include "game/hud/main_ui_manager.h"
#include "game/hud/message_screen.h"
#include "game/player/player_input_system.h"
#include "game/save/data_saver.h"
#include "support/game_test.h"

namespace tallowin {
namespace {

constexpr double kClickTime = 0.2;

MainUIManager& Screens() {
    return *GameManager::Instance().mainUIManager;
}

// Waits after each press, because the next name may belong to a screen which that press has yet to
// open.
void PressEach(Robot& robot, const std::vector<std::string_view>& names) {
    for (const std::string_view name : names) {
        robot.Press(name);
        robot.GetSession().Wait(kClickTime);
    }
}

using SettingsScreenTest = GameTest;

TEST_F(SettingsScreenTest, ChangesApplyAtOnceAndAgainAfterARestart) {
    // Looks everything up afresh on each call, so the same checks serve the world before the
    // restart and the one after it.
    const auto expectChanged = [] {
        EXPECT_FALSE(SoundEngine::Instance().HasMusicPlaying());
        EXPECT_FALSE(SoundEngine::Instance().GetSound());
        EXPECT_FALSE(PlayerInputSystem::Instance().IsAlternativeRotationControllerEnabled);
        EXPECT_NEAR(PlayerInputSystem::Instance().innerRotationFactor, 2, 0.02);
        EXPECT_TRUE(Screens().SettingsScreen->LoweRes->IsOn());
    };
    PressEach(robot, {"settings_open", "settings_music", "settings_sound", "settings_dual_joystick",
                      "settings_lower_resolution"});
    // A tap on the slider lands only near the value 2, hence the tolerance in the check.
    robot.Tap(Screens().SettingsScreen->SensitivitySlider->ScreenPointOf(2));
    PressEach(robot, {"settings_confirm"});
    EXPECT_FALSE(Screens().SettingsScreen->IsVisible());
    expectChanged();
    Restart();
    expectChanged();

    // Written straight to the saved data, past the slider. A stored 0.2 is not taken over at the
    // start; the factor comes out as 1.
    DataSaver::Instance().SetRotationSensitivity(0.2f);
    DataSaver::Instance().SaveData();
    Restart();
    EXPECT_EQ(PlayerInputSystem::Instance().innerRotationFactor, 1);
}

TEST_F(SettingsScreenTest, TheLanguagesWrapRoundAndAChangeHidesTheHint) {
    const Localization& localization = Localization::Get();
    // The first language must be selected, so that one step back has to wrap to the last.
    ASSERT_EQ(localization.SelectedIndex(), 0u);
    Screens().ShowInteractionInfo("hint", "", false);
    PressEach(robot, {"settings_open", "language_previous"});
    EXPECT_EQ(localization.SelectedIndex(), localization.Locales().size() - 1);
    EXPECT_FALSE(Screens().BottomMessageScreen->InteractionHint->IsActive());
    PressEach(robot, {"language_next"});
    EXPECT_EQ(localization.SelectedIndex(), 0u);
}

TEST_F(SettingsScreenTest, EveryFifthTapOnTheEmblemRaisesTheStoreLevel) {
    PressEach(robot, {"settings_open"});
    // Nine taps hold only one full five, so the level rises once; the tenth completes the second.
    PressEach(robot, std::vector<std::string_view>(9, "settings_emblem"));
    EXPECT_EQ(DataSaver::Instance().GetStoreLevel(), 1);
    PressEach(robot, {"settings_emblem"});
    EXPECT_EQ(DataSaver::Instance().GetStoreLevel(), 2);
}

using ControlsTutorialTest = NewGameTest;

TEST_F(ControlsTutorialTest, ItCanBeFinishedWithTwoSticks) {
    DeclareAge(robot, Answers{}.age);
    PressEach(robot,
              {"consent_accept_all", "welcome_confirm", "settings_open", "settings_dual_joystick", "settings_confirm"});
    session.Wait(2);
    const ControlsTutorialScreen& lesson = *Screens().ControlsTutorialScreen;
    // Changing the controls first must not start or finish the lesson. It is then done by looking
    // and walking with the sticks.
    EXPECT_EQ(lesson.State(), ControlsTutorialState::NONE);
    PractiseLooking(robot);
    PractiseWalking(robot);
    EXPECT_EQ(lesson.State(), ControlsTutorialState::DONE);
}

}  // namespace

}  // namespace tallowin
