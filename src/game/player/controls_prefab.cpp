/*
 * Builds the touch controls as a tree of widgets: one view with two window-wide groups, the second
 * of which starts inactive. The sticks of both groups come from one helper, which nests an area, a
 * base and a knob and then gives the base to the area's JoystickControllerUI. PlayerControllersUI
 * is added to the view last, when both groups exist, and from then on decides which of them shows.
 */
#include "game/player/controls_prefab.h"

#include "engine/input/control_path.h"
#include "engine/ui/builders.h"
#include "game/core/layers.h"
#include "game/player/controller_rotation_area_ui.h"
#include "game/player/joystick_controller_ui.h"
#include "game/player/player_controllers_ui.h"

namespace tallowin {
namespace {

// Shares of the screen.
constexpr float kAreaWidth = 0.3f;
constexpr float kAreaHeight = 0.6f;

constexpr float kBaseSize = 190;
constexpr float kBaseRim = 5;
constexpr float kKnobSize = 88;
constexpr float kKnobRim = 3;
constexpr float kCapSize = 52;
constexpr float kCapSheen = 0.3f;
constexpr float kArrowSize = 22;
constexpr float kArrowInset = 16;
constexpr float kMovementRange = 70;
// From the screen's corner to the base at rest.
constexpr float kRestMargin = 48;
// Dark enough to show on a sunlit pavement, with a light rim for the night.
constexpr Color kBaseColor = Theme::kInk.WithAlpha(0.4f);
constexpr Color kRimColor = Theme::kCream.WithAlpha(0.9f);

void AddKnob(Panel& base, const char* controlPath) {
    Panel& knob = AddPanel(base, "stick", Theme::kCream, kKnobSize / 2).Size(kKnobSize);
    knob.borderWidth = kKnobRim;
    knob.borderColor = Theme::kInk;
    AddPanel(knob, "cap", Theme::kGold, Theme::kRound).Size(kCapSize).sheen = kCapSheen;

    auto& stick = knob.Object().Add<OnScreenStick>();
    stick.controlPath = controlPath;
    stick.movementRange = kMovementRange;
}

void AddArrows(Panel& base) {
    const std::pair<Icon, Vec2> arrows[] = {{Icon::ArrowLeft, kCentreLeft},
                                            {Icon::ArrowRight, kCentreRight},
                                            {Icon::ArrowUp, kTopCentre},
                                            {Icon::ArrowDown, kBottomCentre}};
    for (const auto& [icon, side] : arrows) AddIcon(base, icon, kRimColor, kArrowSize).Anchor(side);
}

void AddFloatingStick(Widget& group, std::string name, Vec2 corner, const char* controlPath) {
    Widget& area = AddWidget(group, std::move(name)).FillWidth(kAreaWidth).FillHeight(kAreaHeight).Anchor(corner);
    area.Padding(kRestMargin);

    // The base hangs in the same corner as its area, so the area's padding is what holds it off
    // the screen's edges.
    Panel& base = AddPanel(area, "base", kBaseColor, Theme::kRound).Size(kBaseSize).Anchor(corner).Padding(kArrowInset);
    base.borderWidth = kBaseRim;
    base.borderColor = kRimColor;
    // A press on the stick itself is one more press on its area.
    base.GetWidget().ignoresPointer = true;
    // Off at rest. JoystickControllerUI turns it on for the length of a drag and off again
    // afterwards.
    base.GetWidget().interactable = false;
    // The knob goes in before the arrows, because JoystickControllerUI looks for the on-screen
    // stick on the base's first child.
    AddKnob(base, controlPath);
    AddArrows(base);

    area.Object().Add<JoystickControllerUI>().mainJoystickObject = base.GetWidget();
}

}  // namespace

View& BuildControls(SceneObject& canvas) {
    View& view = AddView(canvas, "controls");
    view.Object().SetLayer(kSeeThroughUiLayer);

    Widget& standard = AddWidget(view, "standard_controls").CoverWindow();
    // Moving writes to the right stick's path and looking to the left one's. Inputs binds Move and
    // Rotate in the same crossed way, so the two places have to change together.
    AddFloatingStick(standard, "move_area", kBottomLeft, kRightStickPath);
    AddFloatingStick(standard, "look_stick_area", kBottomRight, kLeftStickPath);

    Widget& alternative = AddWidget(view, "alternative_controls").CoverWindow();
    // The look area fills the whole group. The move area is added after it and so lies on top,
    // which lets it take the presses in its own corner.
    AddWidget(alternative, "look_area").Fill().Object().Add<ControllerRotationAreaUI>();
    AddFloatingStick(alternative, "move_area", kBottomLeft, kRightStickPath);
    alternative.Object().SetActive(false);

    auto& controllers = view.Object().Add<PlayerControllersUI>();
    controllers.standardControllersGroup = standard.Object();
    controllers.alternativeControllersGroup = alternative.Object();
    return view;
}

}  // namespace tallowin
