/*
 * Builds the quest panel and switches it between two looks that lie in the same content object.
 * ShowMessage fills the labels of both looks and shows the active one. OnCompletedQuest then needs
 * no arguments: it punches the panel, turns to the completed look and hides the panel after a
 * delay. ShowAsCompleted picks the look through alpha. The panel also follows the tutorial's view,
 * moving down when that starts to show and back up once it is hidden.
 */
#include "game/hud/quest_message_screen.h"

#include <fmt/format.h>

#include "game/core/game_manager.h"
#include "game/core/localization_manager.h"
#include "game/core/sound_engine.h"
#include "game/hud/hud_layout.h"
#include "game/hud/hud_parts.h"

namespace tallowin {
namespace {

constexpr float kQuestPunch = 0.1f;
constexpr float kPunchTime = 0.5f;
constexpr float kCompletedTime = 2;

constexpr Color kCompletedColor = Color::Hex(0xE3F5D5);
constexpr float kTrophySize = 44;

// A premium reward of 5 reads "Reward: 5 <sprite=1>", if "Reward" is the localized word. Any other
// type is treated as money, so 50 reads "Reward: $50" with the amount in green.
std::string RewardLine(PriceType type, int value) {
    const std::string reward = LocalizationManager::GetLocalizedString("UI_REWARD");
    if (type == PriceType::Premium) return fmt::format("{}: {} <sprite=1>", reward, value);
    return fmt::format("{}: <color=#129A04>${}</color>", reward, value);
}

void AddActiveLook(QuestMessageScreen& screen) {
    Panel& plate = AddHudPlate(*screen.Content, "active").FillWidth().Column().Stretch();
    screen.activeQuestGroup = plate.GetWidget();
    Widget& header = AddRow(plate).Gap(hud_layout::kGap);
    AddEmoji(header, "🎯", Theme::kSmallSize);
    screen.Title = AddLabel(header, "UI_QUEST", Theme::kSmallSize, Theme::kRed).OneLine().FillWidth();
    screen.ContentText = AddLabel(plate, {}, Theme::kSmallSize, Theme::kInk);
    screen.RewardText = AddCaption(plate).OneLine();
}

void AddCompletedLook(QuestMessageScreen& screen) {
    Panel& plate = AddHudPlate(*screen.Content, "completed").Anchor(kCentre).Fill();
    plate.color = kCompletedColor;
    Rim(plate, Theme::kGreen);
    screen.completedQuestGroup = plate.GetWidget();
    AddEmoji(plate, "🏆", kTrophySize);
    Widget& texts = AddColumn(plate).Gap(0).FillWidth();
    AddBody(texts, "UI_QUEST_COMPLETED").Tint(Theme::kGreen).OneLine();
    screen.rewardTextInCompletedGroup = AddCaption(texts).OneLine();
}

}  // namespace

void QuestMessageScreen::ShowMessage(const std::string& content, PriceType priceType, int priceValue) {
    // Asked before Show(), since the sound is meant for a panel that was hidden. A change of text
    // on a visible panel stays silent.
    if (!IsVisible()) SoundEngine::Instance().PlayUIClip(UIClipType::NOTIFICATION);
    // The last completed quest left the panel in its completed look, so the active one has to be
    // brought back.
    ShowAsCompleted(false);
    Show();
    ContentText->SetText(content);
    RewardText->SetText(RewardLine(priceType, priceValue));
    // The completed look has its own label. It is filled now, while the reward is known.
    rewardTextInCompletedGroup->SetText(RewardText->GetText());
}

void QuestMessageScreen::OnCompletedQuest() {
    PunchPanel(*Content, kQuestPunch, kPunchTime);
    ShowAsCompleted(true);
    // The action holds a Ref and tests it, because the screen may be gone by the time the delay is
    // over.
    GameManager::Instance().DelayedAction(kCompletedTime, [screen = Ref<QuestMessageScreen>(*this)] {
        if (screen) screen->Hide();
    });
}

void QuestMessageScreen::ShowAsCompleted(bool completed) {
    activeQuestGroup->alpha = completed ? 0 : 1;
    completedQuestGroup->alpha = completed ? 1 : 0;
}

QuestMessageScreen& BuildQuestMessageScreen(UiParent safeArea, View& tutorial) {
    View& view = AddLeftPanel(safeArea, "quest_message", hud_layout::kTutorialTop, hud_layout::kQuestMaxHeight);
    // Both handlers change the anchor offset only. The panel is built in the upper place, which is
    // right as long as the tutorial is not shown.
    tutorial.ShowStarted.Subscribe(view, [&view] { view.Anchor(kTopLeft, {0, -hud_layout::kQuestTop}); });
    tutorial.Hidden.Subscribe(view, [&view] { view.Anchor(kTopLeft, {0, -hud_layout::kTutorialTop}); });

    auto& screen = view.Object().Add<QuestMessageScreen>();
    screen.Content = AddWidget(view, "content").FillWidth().Object();
    AddActiveLook(screen);
    AddCompletedLook(screen);
    return screen;
}

}  // namespace tallowin
