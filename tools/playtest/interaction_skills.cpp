/*
 * Gives the other skills their two basic ways to act on the game: tapping a thing in the world and
 * pressing one of the action buttons on the screen. Both wait until the game is ready for the
 * touch, by the focused object or by a button that can be tapped. Pressing an action also waits
 * for the game to report an action done, while a tap on a thing returns without checking its
 * effect.
 */
#include "playtest/interaction_skills.h"

#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "game/catalogue/catalogue_fields.h"
#include "game/core/game_manager.h"
#include "game/core/layers.h"
#include "game/hud/action_button.h"
#include "game/hud/actions_screen.h"
#include "game/hud/main_ui_manager.h"
#include "game/interaction/interactable.h"
#include "game/interaction/interaction_system.h"

namespace tallowin {
namespace {

// A button that has the right action but can't be tapped at the moment is passed over, so it
// counts as not offered.
Widget* FindActionButton(ActionType type) {
    for (const Ref<ActionButton>& button : GameManager::Instance().mainUIManager->ActionsScreen->ActionButtons) {
        Widget& widget = Widget::Of(*button);
        if (button->CurrentAction.actionType == type && widget.CanBeTapped()) return &widget;
    }
    return nullptr;
}

}  // namespace

void AimAndTap(Robot& robot, const Interactable& target, Vec3 point) {
    robot.LookAt(point);
    try {
        // Only the very object asked for will do; another one in focus, even right in front of it,
        // keeps the wait going until it fails.
        robot.GetSession().WaitUntil(fmt::format("{} to be outlined", target.Object().name),
                                     [&target] { return InteractionSystem::Instance().Focused() == &target; });
    } catch (const Stuck&) {
        // Say what the aim found instead, which is most often what stands in the way.
        const Interactable* focused = InteractionSystem::Instance().Focused();
        const Vec3 onScreen = Camera::Main()->WorldToScreenPoint(point);
        std::string cover = "nothing";
        for (const Widget* widget : Ui::Get().HitTest(Vec2(onScreen))) {
            // Widgets on the see-through layer are passed over, so the first other widget under
            // the point is the one reported.
            if (widget->Object().GetLayer() == kSeeThroughUiLayer) continue;
            const SceneObject* parent = widget->Object().Parent();
            cover = fmt::format("{} of {}", widget->Object().name, parent ? parent->name : std::string("the screen"));
            break;
        }
        throw Stuck(fmt::format(
            "{} to be outlined at ({:.2f}, {:.2f}, {:.2f}), with {} outlined instead from ({:.2f}, "
            "{:.2f}), under {}",
            target.Object().name, point.x, point.y, point.z, focused ? focused->Object().name : std::string("nothing"),
            Robot::Position().x, Robot::Position().z, cover));
    }
    // Reached only with the target in focus, as the failed wait above always throws.
    robot.Tap(point);
}

bool IsActionOffered(ActionType type) {
    return FindActionButton(type) != nullptr;
}

void PressAction(Robot& robot, ActionType type) {
    Session& session = robot.GetSession();
    const auto name = kActionTypeNames.at(static_cast<std::size_t>(type));
    session.WaitUntil(fmt::format("the {} button", name), [type] { return IsActionOffered(type); });

    bool done = false;
    // Declared after `done`, so it is destroyed first and the listener isn't left with a flag that
    // is gone.
    const Lifetime listener;
    // Subscribed before the press, or an action carried out during the press itself would be
    // missed and the wait would never end well.
    InteractionSystem::Instance().OnActionDone.Subscribe(listener, [&done](ActionType) { done = true; });
    // The button is looked up again after the wait, which is safe to dereference because no step
    // of the session has run since it was found.
    robot.Press(*FindActionButton(type));
    session.WaitUntil(fmt::format("{} to be carried out", name), [&done] { return done; });
}

}  // namespace tallowin
