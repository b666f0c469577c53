/*
 * Shows one possible action as a picture over a translated name and passes a press on to
 * InteractionSystem. BuildActionButton makes an empty button once, and Init then fills it, again
 * and again, as the actions on offer change. The name's key is kept apart from its text, so that a
 * change of language can redraw the label without another Init.
 */
#include "game/hud/action_button.h"

#include "engine/text/localization.h"
#include "game/catalogue/catalogue_fields.h"
#include "game/core/localization_manager.h"
#include "game/hud/animated_button.h"
#include "game/hud/hud_layout.h"
#include "game/hud/hud_parts.h"
#include "game/interaction/interaction_system.h"
#include "platform/log.h"

namespace tallowin {
namespace {

constexpr float kPictureSize = 32;
constexpr float kSidePadding = 8;
constexpr float kTopPadding = 4;
constexpr float kBottomPadding = 12;

const char* PictureOf(ActionType type) {
    switch (type) {
        case ActionType::PICK_UP:
        case ActionType::PICK_UP_FROM_SHELF: return "✋";
        case ActionType::THROW: return "☄️";
        case ActionType::OPEN: return "✂️";
        case ActionType::CLOSE: return "📦";
        case ActionType::PUT_ON: return "📥";
        case ActionType::PLACE: return "✅";
        case ActionType::USE: return "👆";
        case ActionType::TRASH: return "🗑️";
        case ActionType::SET_PRICE: return "🏷️";
        case ActionType::OPEN_SHOP: return "🔔";
        case ActionType::LEAVE: return "🚪";
        case ActionType::ROTATE_LEFT: return "↩️";
        case ActionType::ROTATE_RIGHT: return "↪️";
        case ActionType::MOVE: return "✊";
        case ActionType::REPAIR: return "🔧";
        case ActionType::CLEAN: return "🧽";
        case ActionType::TALK: return "💬";
        case ActionType::OPEN_STORAGE: return "🗝️";
        case ActionType::PUT_OFF: return "👇";
    }
    // Reached only by a value without a case above; its button then has a name but no picture.
    return "";
}

}  // namespace

void ActionButton::Init(const ActionData& action) {
    CurrentAction = action;
    localizedAction = action.actionName;
    picture->SetText(PictureOf(action.actionType));

    Event<>& localeChanged = Localization::Get().LocaleChanged;
    // The same button goes through Init many times. Dropping the earlier subscription first keeps
    // it to a single one, however often the action changes.
    localeChanged.Unsubscribe(*this);
    localeChanged.Subscribe(*this, &ActionButton::ShowName);
    ShowName();
}

void ActionButton::PerformAction() {
    // The enum's value serves as the index, so the names must stand in the order of ActionType.
    Log::Info("PRessed action {}", kActionTypeNames.at(static_cast<std::size_t>(CurrentAction.actionType)));
    InteractionSystem::Instance().PerformAction(CurrentAction.actionType);
}

void ActionButton::ShowName() {
    ChangedValue(LocalizationManager::GetLocalizedString(localizedAction));
}

ActionButton& BuildActionButton(UiParent parent, std::string name) {
    auto& button = AddNeutralButton<AnimatedButton>(parent, std::move(name));
    button.Width(hud_layout::kRightButtonWidth)
        .Column()
        .Padding(kSidePadding, kTopPadding, kSidePadding, kBottomPadding);
    button.Object().Get<Panel>().color = Theme::kCream;

    auto& action = button.Object().Add<ActionButton>();
    // Init writes to both labels without a check, so they must be set before the button is handed
    // out.
    action.ActionName = button.label->FontSize(Theme::kSmallSize).OneLine();
    action.picture = AddEmoji(button, {}, kPictureSize);
    // The label already exists at this point, so the picture is moved to the front to stand above
    // it in the column.
    action.picture->Object().SetSiblingIndex(0);
    button.OnClick(action, &ActionButton::PerformAction);
    return action;
}

}  // namespace tallowin
