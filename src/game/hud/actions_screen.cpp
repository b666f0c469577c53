#include "game/hud/actions_screen.h"

#include <fmt/format.h>

#include "game/core/game_manager.h"
#include "game/hud/action_button.h"
#include "game/hud/animated_button.h"
#include "game/hud/hud_layout.h"
#include "game/hud/hud_parts.h"
#include "game/hud/main_ui_manager.h"
#include "game/player/player_input_system.h"

namespace tallowin {
namespace {

constexpr int kButtonRows = 2;
constexpr int kButtonsPerRow = 2;
constexpr float kEndDayMaxWidth = 300;

// The first row is the lowest, nearest the thumb.
void AddActionButtons(UiParent safeArea, ActionsScreen& screen) {
    Widget& container = AddWidget(safeArea, "actions").Column(hud_layout::kGap).Align(kBottomRight);
    screen.ActionContainer = container.Anchor(kBottomRight, {0, hud_layout::kAboveSticks}).Object();
    for (int rowIndex = 0; rowIndex < kButtonRows; ++rowIndex) {
        Widget& row = AddRow(container).Gap(hud_layout::kGap);
        row.Object().SetSiblingIndex(0);
        for (int column = 0; column < kButtonsPerRow; ++column) {
            const std::string name = fmt::format("action_{}", screen.ActionButtons.size());
            screen.ActionButtons.emplace_back(BuildActionButton(row, name));
        }
    }
    screen.ShowActions(nullptr);
}

void AddEndDayButton(UiParent safeArea, ActionsScreen& screen) {
    auto& button = AddButton<AnimatedButton>(safeArea, "end_day", ButtonKind::Premium, std::string("UI_END_DAY"));
    button.MaxWidth(kEndDayMaxWidth);
    AddEmoji(button, "🌙", Theme::kHeadingSize).Object().SetSiblingIndex(0);
    button.OnClick(screen, [] { GameManager::Instance().EndDay(); });
    screen.EndDayAction = button.Object();
    screen.ShowEndDay(false);
}

}  // namespace

// Above the hint line, which at 4:3 reaches under the right-hand corner. With the view turned by a drag, that corner
// is free, below the actions and under the right thumb, and the button hides none of the view round the aim; where the
// look stick rests in it, the button makes do with the middle.
void ActionsScreen::PlaceEndDay(bool looksByDrag) {
    Widget::Of(*EndDayAction)
        .Anchor(looksByDrag ? kBottomRight : kBottomCentre, {0, hud_layout::kHintMaxHeight + hud_layout::kGap});
}

void ActionsScreen::OnFirstFrame() {
    PlayerInputSystem::e_OnControllerTypeChanged.Subscribe(*this, &ActionsScreen::PlaceEndDay);
    const PlayerInputSystem* input = PlayerInputSystem::TryInstance();
    PlaceEndDay(input && input->IsAlternativeRotationControllerEnabled);
}

// A row reads from the right in a language written so, but the button that turns a thing left stays on the left.
void ActionsScreen::ShowActions(const std::vector<ActionData>* actions) {
    ActionContainer->SetActive(actions != nullptr);
    if (!actions) return;
    for (std::size_t first = 0; first < ActionButtons.size(); first += kButtonsPerRow) {
        bool turns = false;
        for (std::size_t i = first; i < first + kButtonsPerRow && i < ActionButtons.size(); ++i) {
            const bool used = i < actions->size();
            ActionButtons[i]->Object().SetActive(used);
            if (!used) continue;
            const ActionType type = (*actions)[i].actionType;
            turns = turns || type == ActionType::ROTATE_LEFT || type == ActionType::ROTATE_RIGHT;
            ActionButtons[i]->Init((*actions)[i]);
        }
        Widget::Of(*ActionButtons[first]->Object().Parent()).LeftToRight(turns);
    }
}

ActionsScreen& BuildActionsScreen(UiParent layer, MainUIManager& screens) {
    View& view = AddView(layer, "actions_screen");
    auto& screen = view.Object().Add<ActionsScreen>();
    Widget& safeArea = AddSafeArea(view);

    auto& settings = AddIconButton<AnimatedButton>(safeArea, "settings_open", Icon::Gear);
    settings.Object().Get<Panel>().color = Theme::kCream;
    settings.Anchor(kTopRight).OnClick(screens, &MainUIManager::ShowSettings);
    AddActionButtons(safeArea, screen);
    AddEndDayButton(safeArea, screen);
    return screen;
}

}  // namespace tallowin
