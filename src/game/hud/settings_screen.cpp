/*
 * Builds the settings card and ties its controls to the save data and to the systems they govern.
 * OnCreated waits for the save. DataLoaded then puts the saved values into the controls, passes
 * them to the sound, quality and input systems, and only after that listens to the toggles. From
 * there on a change goes both to DataSaver and to the system concerned, and the confirm button has
 * DataSaver save the data. The save keeps "off" flags for music and sound, so those values are
 * inverted on the way in and out.
 */
#include "game/hud/settings_screen.h"

#include "game/core/game_manager.h"
#include "game/core/quality_manager.h"
#include "game/core/sound_engine.h"
#include "game/hud/animated_button.h"
#include "game/hud/hud_parts.h"
#include "game/hud/language_select.h"
#include "game/player/player_input_system.h"
#include "game/save/data_saver.h"

namespace tallowin {
namespace {

// The lower end of the slider, and also the limit below which DataLoaded takes a saved value as
// unusable.
constexpr float kLowestSensitivity = 0.3f;
constexpr float kUsualSensitivity = 1;
constexpr float kHighestSensitivity = 2.5f;
constexpr int kTapsForLevel = 5;

constexpr float kSettingsCardWidth = 900;

Toggle& AddSwitch(UiParent column, std::string name, const char* emoji, std::string key) {
    Toggle& toggle = AddToggleRow(column, std::move(name), std::move(key));
    // The toggle row has already built its own children, so the emoji is added last and then moved
    // to the front.
    AddEmoji(toggle, emoji, Theme::kHeadingSize).Object().SetSiblingIndex(0);
    return toggle;
}

void AddHeader(UiParent card, SettingsScreen& screen) {
    Widget& header = AddRow(card);
    // The emblem is the hidden level control.
    auto& emblem = AddElement<AnimatedButton>(header, "settings_emblem");
    AddEmoji(emblem, "🌻", Theme::kTitleSize);
    emblem.OnClick(screen, &SettingsScreen::HandleHack);
    AddTitle(header, "SETTINGS_TITLE").OneLine();
    AddEmoji(header, "🌻", Theme::kTitleSize);
}

void AddSwitches(UiParent parent, SettingsScreen& screen) {
    Widget& column = AddColumn(parent).Gap(0).FillWidth();
    screen.MusicToggle = AddSwitch(column, "settings_music", "🎵", "SETTINGS_MUSIC");
    screen.SfxToggle = AddSwitch(column, "settings_sound", "🔔", "SETTINGS_SOUND");
    screen.DualJoystickToggle = AddSwitch(column, "settings_dual_joystick", "🕹️", "SETTINGS_DUAL_JOYSTICK");
    screen.LoweRes = AddSwitch(column, "settings_lower_resolution", "🔋", "SETTINGS_LOWER_RESOLUTION");
}

Slider& AddSensitivity(UiParent parent) {
    Panel& tile = AddTile(parent);
    AddCaption(tile, "SETTINGS_SENSITIVITY").OneLine().AlignText(TextAlign::Centre);
    Widget& row = AddRow(tile).Gap(Theme::kGap / 2);
    AddEmoji(row, "🐌", Theme::kHeadingSize);
    Slider& slider = AddSlider(row, "settings_sensitivity", kLowestSensitivity, kHighestSensitivity);
    // Stands until the save is loaded, and matches the value DataLoaded falls back to.
    slider.SetValue(kUsualSensitivity);
    AddEmoji(row, "🐇", Theme::kHeadingSize);
    return slider;
}

}  // namespace

// Needs SensitivitySlider, which BuildSettingsScreen sets only after it has added the component.
// The slider is listened to from the start, unlike the toggles, and `dataLoaded` keeps its early
// changes out of the save.
void SettingsScreen::OnCreated() {
    BaseUIScreen::OnCreated();
    DataSaver::OnDataLoaded.Subscribe(*this, &SettingsScreen::DataLoaded);
    SensitivitySlider->Changed.Subscribe(*this, [this](float /*value*/) { SensitivityValueChange(); });
}

void SettingsScreen::DataLoaded() {
    dataLoaded = true;
    const DataSaver& saver = DataSaver::Instance();
    MusicToggle->SetOn(!saver.HasMusicOff());
    SfxToggle->SetOn(!saver.HasSoundOff());
    DualJoystickToggle->SetOn(saver.HasDoubleJoystick());
    LoweRes->SetOn(saver.HasLowerResolution());

    const float sensitivity = saver.GetRotationSensitivity();
    // A saved 0 is below 0.3 and becomes 1, while a saved 0.5 is kept.
    SensitivitySlider->SetValue(sensitivity < kLowestSensitivity ? kUsualSensitivity : sensitivity);
    PlayerInputSystem& input = PlayerInputSystem::Instance();
    // Passed on explicitly, so the sensitivity is applied even if the slider already stood at this
    // value.
    input.ChangeRotationSensitivity(SensitivitySlider->Value());

    // Only a saved "on" is passed on. Otherwise the quality manager keeps its own state.
    if (saver.HasLowerResolution()) QualityManager::Instance().SetLowerResolution(true);
    SoundEngine::Instance().SetMusic(!saver.HasMusicOff());
    SoundEngine::Instance().SetSound(!saver.HasSoundOff());
    // The input system takes the opposite flag: a saved dual joystick passes false.
    input.ChangeControllerType(!saver.HasDoubleJoystick());

    // Subscribed after the SetOn calls above, so that filling in the saved state does not run the
    // handlers and write it back.
    MusicToggle->Changed.Subscribe(*this, &SettingsScreen::MusicSwitch);
    SfxToggle->Changed.Subscribe(*this, &SettingsScreen::SoundSwitch);
    DualJoystickToggle->Changed.Subscribe(*this, &SettingsScreen::ControlsSwitch);
    LoweRes->Changed.Subscribe(*this, &SettingsScreen::SwitchLower);
}

// The slider's value goes to the input system in any case, but into the save data only after
// loading. Otherwise an early change could replace the player's saved sensitivity.
void SettingsScreen::SensitivityValueChange() {
    PlayerInputSystem::Instance().ChangeRotationSensitivity(SensitivitySlider->Value());
    if (dataLoaded) DataSaver::Instance().SetRotationSensitivity(SensitivitySlider->Value());
}

void SettingsScreen::MusicSwitch(bool on) {
    DataSaver::Instance().SetMusicOff(!on);
    SoundEngine::Instance().SetMusic(on);
}

void SettingsScreen::SoundSwitch(bool on) {
    DataSaver::Instance().SetSfxOff(!on);
    SoundEngine::Instance().SetSound(on);
}

void SettingsScreen::ControlsSwitch(bool dualJoystick) {
    DataSaver::Instance().SetDoubleJoystick(dualJoystick);
    PlayerInputSystem::Instance().ChangeControllerType(!dualJoystick);
}

void SettingsScreen::SwitchLower(bool on) {
    DataSaver::Instance().SetLowerResolution(on);
    QualityManager::Instance().SetLowerResolution(on);
}

void SettingsScreen::ConfirmSettigns() {
    DataSaver::Instance().SaveData();
    Hide();
}

void SettingsScreen::ShowPrivacy() {
    GameManager::Instance().ShowGDPRFromOptions();
}

void SettingsScreen::HandleHack() {
    // The count is never reset, not even when the screen hides, so three taps in one visit and two
    // in the next make five.
    if (++taps % kTapsForLevel == 0) GameManager::Instance().HackStoreLevel();
}

// The screen is added before its controls exist, because the emblem and the buttons need it as the
// target of their clicks. The switches take the left half of the card, the language and the
// sensitivity the other.
SettingsScreen& BuildSettingsScreen(UiParent layer) {
    View& view = AddModal(layer, "settings_screen");
    auto& screen = view.Object().Add<SettingsScreen>();
    Panel& card = AddCard(*view.body).Width(kSettingsCardWidth);
    AddHeader(card, screen);

    Widget& halves = AddRow(card).Gap(Theme::kCardPadding);
    AddSwitches(halves, screen);
    Widget& pickers = AddColumn(halves).FillWidth();
    BuildLanguageSelect(pickers);
    screen.SensitivitySlider = AddSensitivity(pickers);

    Widget& buttons = AddRow(card).Gap(Theme::kCardPadding);
    auto& privacy = AddNeutralButton<AnimatedButton>(buttons, "settings_privacy", "SETTINGS_PRIVACY");
    privacy.FillWidth().OnClick(screen, &SettingsScreen::ShowPrivacy);
    auto& confirm = AddConfirmButton<AnimatedButton>(buttons, "settings_confirm", "SETTINGS_CONFIRM");
    confirm.FillWidth().OnClick(screen, &SettingsScreen::ConfirmSettigns);
    // The button flagged for going back is the one that saves, so there is no separate way to
    // discard changes: they have already taken effect.
    confirm._isBackButton = true;
    return screen;
}

}  // namespace tallowin
