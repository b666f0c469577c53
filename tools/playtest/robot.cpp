#include "playtest/robot.h"

#include <algorithm>

#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/on_screen_stick.h"
#include "engine/ui/ui.h"
#include "game/interaction/interactable.h"
#include "game/interaction/interaction_system.h"
#include "game/player/controller_rotation_area_ui.h"
#include "game/player/player_input_system.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"

namespace tallowin {
namespace {

constexpr int kWalkAttempts = 6;
constexpr float kCornerReach = 0.15f;
// It has run into something when it gains less than this distance in this time.
constexpr float kLeastProgress = 0.1f;
constexpr double kProgressTime = 1;
constexpr double kSidestepTime = 0.35;
// It eases off the stick within this distance of where it is going, but never below the least push.
constexpr float kSlowingDistance = 0.5f;
constexpr float kLeastPush = 0.3f;

constexpr float kLookTolerance = 0.3f;  // Degrees.
constexpr double kLookTimeout = 8;
// The share of the remaining turn that it asks for in one frame, and the most in degrees.
constexpr float kLookGain = 0.5f;
constexpr float kFastestTurn = 10;
// A drag is not taken for one until it has gone some way, as a share of the screen's height.
constexpr float kFirstStroke = 0.025f;
constexpr float kReachSlack = 0.5f;
constexpr float kNearMiss = 0.15f;
// Where on a control area a touch may begin, as shares of its size, in the order of preference; those near the edges
// are for when something within reach fills the middle of the screen.
constexpr Vec2 kTouchSpots[] = {{0.7f, 0.5f},  {0.3f, 0.5f},  {0.7f, 0.7f}, {0.3f, 0.7f}, {0.5f, 0.5f},
                                {0.85f, 0.8f}, {0.85f, 0.2f}, {0.1f, 0.9f}, {0.9f, 0.9f}, {0.1f, 0.1f},
                                {0.9f, 0.1f},  {0.5f, 0.9f},  {0.5f, 0.1f}};

PlayerObject& Player() {
    return *PlayerManager::Instance()._playerObject;
}

template <class T>
std::vector<T*> AllOnScreen() {
    std::vector<T*> all;
    for (const SceneObject* top : Scene::Get().TopObjects()) {
        if (top->Find<Canvas>()) std::ranges::copy(top->FindAllInChildren<T>(), std::back_inserter(all));
    }
    return all;
}

Widget* FindTappable(std::string_view name) {
    for (Widget* widget : AllOnScreen<Widget>()) {
        if (widget->Object().name == name && widget->CanBeTapped()) return widget;
    }
    return nullptr;
}

Widget& ControlArea(std::string_view name) {
    for (Widget* widget : AllOnScreen<Widget>()) {
        if (widget->Object().name == name && widget->AcceptsInput()) return *widget;
    }
    throw Stuck(fmt::format("the control '{}'", name));
}

// What within reach lies under the spot: along the very ray, or, with `nearMiss`, so near it that the view's turn or
// the player's step in the frame that the touch begins, as the other thumb starts a walk, may bring it there.
std::optional<RaycastHit> InteractableUnder(Vec2 spot, float nearMiss) {
    const InteractionSystem& system = InteractionSystem::Instance();
    const Ray ray = Camera::Main()->ScreenPointToRay(spot);
    if (nearMiss == 0)
        return Physics::Get().Raycast(ray, system.InteractionDistance, InteractionSystem::InteractionLayerMask);
    return Physics::Get().SphereCast(ray, nearMiss, system.InteractionDistance + kReachSlack,
                                     InteractionSystem::InteractionLayerMask);
}

// Whether a touch there is a tap: on what the aim has in focus, or, with nothing in focus, on what answers a touch
// without the aim.
bool WouldTap(const std::optional<RaycastHit>& hit) {
    if (!hit) return false;
    const InteractionSystem& system = InteractionSystem::Instance();
    const Interactable* under = hit->collider->Object().FindInParents<Interactable>();
    if (!under) return false;
    if (system.Focused()) return under == system.Focused();
    return under->canInteractWithoutAim;
}

// How likely a touch on the spot is to tap something, from 0 (nothing within reach is near it) to 3 (it is right on
// what a touch takes, or puts back).
int TapRisk(Vec2 spot) {
    const std::optional<RaycastHit> near = InteractableUnder(spot, kNearMiss);
    if (!near) return 0;
    const std::optional<RaycastHit> on = InteractableUnder(spot, 0);
    if (!WouldTap(near) && !WouldTap(on)) return 1;
    return WouldTap(on) ? 3 : 2;
}

// The spot of the area, of those that no button covers, at which a touch is least likely to be a tap.
Vec2 FreeSpot(Widget& area) {
    const Rect rect = area.VisibleScreenRect();
    std::optional<Vec2> best;
    int bestRisk = 0;
    for (const Vec2& share : kTouchSpots) {
        const Vec2 spot = rect.min + rect.Size() * share;
        if (!Ui::Get().WouldReach(spot, area)) continue;
        const int risk = TapRisk(spot);
        if (risk == 0) return spot;
        if (!best || risk < bestRisk) {
            best = spot;
            bestRisk = risk;
        }
    }
    if (best) return *best;
    const std::vector<Widget*> above = Ui::Get().HitTest(rect.min + rect.Size() * 0.5f);
    std::string cover = "nothing";
    if (!above.empty()) {
        const SceneObject& top = above.front()->Object();
        cover = top.Parent() ? fmt::format("{}' of '{}", top.name, top.Parent()->name) : top.name;
    }
    throw Stuck(fmt::format("a free spot on '{}', under '{}'", area.Object().name, cover));
}

// How far to turn right and up, in degrees, to look along a direction.
Vec2 TurnTo(Vec3 direction) {
    const Vec3 now = Player().CameraTransform->Euler();
    const Vec3 wanted = ToEuler(LookRotation(direction));
    const float pitch = std::clamp(DeltaAngle(0, wanted.x), -Player()._yLookMaxAngle, Player()._yLookMaxAngle);
    return {DeltaAngle(now.y, wanted.y), DeltaAngle(pitch, now.x)};
}

float DegreesPerFrameAtFullInput() {
    return PlayerInputSystem::Instance().RotationInputSensitivity() * Time::Scale() * float{Session::kFrameTime};
}

}  // namespace

void Robot::Thumb::Down(Vec2 at) {
    position = start = at;
    session.Send(FingerEvent{id, FingerPhase::Down, at.x, at.y});
}

void Robot::Thumb::MoveTo(Vec2 at) {
    position = at;
    session.Send(FingerEvent{id, FingerPhase::Move, at.x, at.y});
}

void Robot::Thumb::Lift() {
    if (position) session.Send(FingerEvent{id, FingerPhase::Up, position->x, position->y});
    position.reset();
}

Vec3 Robot::Position() {
    return Player().Object().Position();
}

SceneObject& Robot::Place(std::string_view name) {
    SceneObject* place = Scene::Get().FindObject(name);
    if (!place) throw Stuck(fmt::format("a place named '{}'", name));
    return *place;
}

std::vector<Vec2> Robot::ButtonPoints() {
    std::vector<Vec2> points;
    for (const Control* control : AllOnScreen<Control>()) {
        if (const auto point = Widget::Of(*control).TapPoint()) points.push_back(*point);
    }
    return points;
}

bool Robot::CanPress(std::string_view name) {
    return FindTappable(name) != nullptr;
}

void Robot::WalkTo(Vec3 destination, float tolerance) {
    for (int attempt = 0; attempt < kWalkAttempts; ++attempt) {
        const NavPath path = Navigation::Get().CalculatePath(Position(), destination);
        if (path.status == PathStatus::Complete && Follow(path.corners, tolerance)) return LiftThumbs();
        // Something that the mesh does not know of is in the way: step round it, to each side in turn.
        const float side = attempt % 2 == 0 ? 1 : -1;
        const int widening = attempt / 2;
        PushTowards(Position() + Player().Object().Right() * side, kSidestepTime * (1 + widening));
    }
    throw Stuck(fmt::format("a way to ({:.1f}, {:.1f})", destination.x, destination.z));
}

bool Robot::Follow(const std::vector<Vec3>& corners, float tolerance) {
    for (const Vec3& corner : corners) {
        const auto left = [&] { return Flat(corner - Position()); };
        float nearest = glm::length(left());
        double lastProgress = session.Elapsed();
        while (glm::length(left()) > kCornerReach) {
            if (glm::length(Flat(corners.back() - Position())) <= tolerance) return true;
            if (glm::length(left()) < nearest - kLeastProgress) {
                nearest = glm::length(left());
                lastProgress = session.Elapsed();
            }
            if (session.Elapsed() - lastProgress > kProgressTime) return false;
            SteerWalk(left());
            if (glm::length(left()) > kSlowingDistance) SteerLook(TurnTo(left()));
            session.Step();
        }
    }
    return true;
}

void Robot::PushTowards(Vec3 point, double seconds) {
    for (const double end = session.Elapsed() + seconds; session.Elapsed() < end; session.Step()) {
        SteerWalk(Flat(point - Position()));
    }
    LiftThumbs();
}

void Robot::StepTo(Vec3 point) {
    session.WaitUntil(fmt::format("a way straight to ({:.1f}, {:.1f})", point.x, point.z), [&] {
        const Vec3 left = Flat(point - Position());
        SteerWalk(left);
        return glm::length(left) <= kCornerReach;
    });
    LiftThumbs();
}

void Robot::Sweep(const std::vector<Vec3>& points, float degreesPerSecond, const std::function<bool()>& isDone) {
    const float step = degreesPerSecond * float{Session::kFrameTime};
    for (const Vec3& point : points) {
        session.WaitUntil("the aim to sweep on", [&] {
            const Vec2 turn = TurnTo(point - Player().CameraTransform->Position());
            if (isDone() || glm::length(turn) <= step) return true;
            SteerLook(glm::normalize(turn) * step / kLookGain);
            return false;
        });
    }
    LiftThumbs();
}

void Robot::LookAt(Vec3 point) {
    const auto turn = [&] { return TurnTo(point - Player().CameraTransform->Position()); };
    const auto steer = [&] {
        if (glm::length(turn()) <= kLookTolerance) return true;
        SteerLook(turn());
        return false;
    };
    session.WaitUntil("the view to turn", steer, kLookTimeout);
    LiftThumbs();
}

void Robot::SteerWalk(Vec3 towards) {
    const Vec3 ahead = glm::conjugate(Player().Object().Rotation()) * Normalized(towards);
    const float push = std::clamp(glm::length(towards) / kSlowingDistance, kLeastPush, 1.0f);
    Deflect(walkThumb, "move_area", Vec2(ahead.x, ahead.z) * push);
}

void Robot::SteerLook(Vec2 degrees) {
    const Vec2 asked = glm::clamp(degrees * kLookGain, -kFastestTurn, kFastestTurn);
    if (PlayerInputSystem::Instance().IsAlternativeRotationControllerEnabled) return DragLook(asked);
    Deflect(lookThumb, "look_stick_area", glm::clamp(asked / DegreesPerFrameAtFullInput(), -1.0f, 1.0f));
}

void Robot::DragLook(Vec2 degrees) {
    const auto height = static_cast<float>(Screen::Height());
    if (!lookThumb.IsDown()) {
        if (glm::length(degrees) < kLookTolerance * kLookGain) return;
        Widget& widget = ControlArea("look_area");
        dragScale = widget.Object().Get<ControllerRotationAreaUI>().scaleFactor;
        lookThumb.Down(FreeSpot(widget));
        lookThumb.MoveTo(lookThumb.Start() + glm::normalize(degrees) * kFirstStroke * height);
        return;
    }
    const PlayerInputSystem& input = PlayerInputSystem::Instance();
    const float inputPerPixel = dragScale / height * input.innerRotationFactor * input.DragRotationFactor / 2;
    const Vec2 next = lookThumb.Position() + degrees / (inputPerPixel * DegreesPerFrameAtFullInput());
    const Vec2 onScreen = glm::clamp(next, Vec2{}, Vec2(Screen::Size()));
    lookThumb.MoveTo(onScreen);
    if (onScreen != next) lookThumb.Lift();
}

void Robot::Deflect(Thumb& thumb, std::string_view areaName, Vec2 deflection) {
    if (!thumb.IsDown()) {
        Widget& area = ControlArea(areaName);
        thumb.Down(FreeSpot(area));
        stickRange = area.Object().FindInChildren<OnScreenStick>()->movementRange * Canvas::PixelsPerUnit();
        // Far enough for the stick to take it for a drag.
        thumb.MoveTo(thumb.Start() + Vec2(0, stickRange));
    }
    thumb.MoveTo(thumb.Start() + deflection * stickRange);
}

void Robot::LiftThumbs() {
    walkThumb.Lift();
    lookThumb.Lift();
    session.Wait(kTapTime);
}

Vec2 Robot::OnScreen(Vec3 worldPoint) {
    const Vec3 point = Camera::Main()->WorldToScreenPoint(worldPoint);
    if (point.z <= 0 || !Rect{{}, Screen::Size()}.Contains(point)) throw Stuck("what it wants to touch to be in view");
    return point;
}

void Robot::Hold(Vec2 screenPoint, double seconds) {
    finger.Down(screenPoint);
    session.Wait(seconds);
    finger.Lift();
    session.Wait(kTapTime);
}

void Robot::LongPress(Vec3 worldPoint, double seconds, const std::function<void()>& midway) {
    finger.Down(OnScreen(worldPoint));
    session.Wait(seconds / 2);
    midway();
    session.Wait(seconds / 2);
    finger.Lift();
    session.Wait(kTapTime);
}

void Robot::Drag(Vec2 from, Vec2 to, double seconds) {
    finger.Down(from);
    session.Step();
    const int frames = std::max(1, static_cast<int>(seconds / Session::kFrameTime));
    for (int frame = 1; frame <= frames; ++frame) {
        finger.MoveTo(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        session.Step();
    }
    finger.Lift();
    session.Wait(kTapTime);
}

void Robot::Strike(Key key) {
    session.Send(KeyEvent{key, true});
    session.Send(KeyEvent{key, false});
    session.Step();
}

void Robot::Press(std::string_view name) {
    session.WaitUntil(fmt::format("the button '{}'", name), [&] { return CanPress(name); });
    Press(*FindTappable(name));
}

void Robot::HoldPress(std::string_view name, const std::function<bool()>& keepOn, double timeout) {
    session.WaitUntil(fmt::format("the button '{}'", name), [&] { return CanPress(name); });
    const std::optional<Vec2> point = FindTappable(name)->TapPoint();
    if (!point) throw Stuck(fmt::format("the button '{}' has no point to hold", name));
    HoldScreen(*point, keepOn, timeout);
}

void Robot::HoldScreen(Vec2 screenPoint, const std::function<bool()>& keepOn, double timeout) {
    finger.Down(screenPoint);
    session.Step();
    for (double held = 0; keepOn(); held += Session::kFrameTime) {
        if (held > timeout) {
            finger.Lift();
            throw Stuck("a held finger to be done");
        }
        session.Step();
    }
    finger.Lift();
    session.Wait(kTapTime);
}

void Robot::Press(Widget& widget) {
    // One that is still sliding in would be gone from under the finger.
    std::optional<Vec2> point;
    session.WaitUntil(fmt::format("'{}' to stand still", widget.Object().name), [&, target = Ref(widget)] {
        const std::optional<Vec2> before = std::exchange(point, target ? target->TapPoint() : std::nullopt);
        return point && before && glm::distance(*point, *before) < 1;
    });
    Tap(*point);
}

}  // namespace tallowin
