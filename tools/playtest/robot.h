// A player made of code. It may read the world to decide, but it acts only as a player can: with fingers on the
// screen, and by waiting. Every action throws Stuck when it cannot be done.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "playtest/session.h"

namespace tallowin {

class Widget;

class Robot {
public:
    explicit Robot(Session& session) : session(session) {}

    Session& GetSession() const { return session; }

    static Vec3 Position();
    static SceneObject& Place(std::string_view name);
    // Where each control that can be operated right now would be tapped.
    static std::vector<Vec2> ButtonPoints();
    static bool CanPress(std::string_view name);

    // Along the navigation mesh, one thumb walking and the other turning the view the way it goes.
    void WalkTo(Vec3 destination, float tolerance = 0.2f);
    void WalkTo(std::string_view placeName) { WalkTo(Place(placeName).Position()); }
    // Holds the stick towards a point, whatever is in the way.
    void PushTowards(Vec3 point, double seconds);
    // A short way round something that the mesh does not know of, without turning the view.
    void StepTo(Vec3 point);
    // Moves the aim through the points at a steady pace, and leaves off early once `isDone`.
    void Sweep(const std::vector<Vec3>& points, float degreesPerSecond, const std::function<bool()>& isDone);
    // Turns until the point is in the middle of the screen.
    void LookAt(Vec3 point);

    void Tap(Vec2 screenPoint) { Hold(screenPoint, kTapTime); }
    void Tap(Vec3 worldPoint) { Tap(OnScreen(worldPoint)); }
    void LongPress(Vec3 worldPoint, double seconds) { Hold(OnScreen(worldPoint), seconds); }
    // Does `midway` halfway through the press, with the finger still down.
    void LongPress(Vec3 worldPoint, double seconds, const std::function<void()>& midway);
    void Drag(Vec2 from, Vec2 to, double seconds);
    // Waits until a widget of that name can be tapped, and taps it.
    void Press(std::string_view name);
    void Press(Widget& widget);
    // Keeps a finger on a widget, or on a point of the screen, for as long as `keepOn` holds, then lifts it.
    void HoldPress(std::string_view name, const std::function<bool()>& keepOn, double timeout = 60);
    void HoldScreen(Vec2 screenPoint, const std::function<bool()>& keepOn, double timeout = 60);
    void Strike(Key key);

private:
    static constexpr double kTapTime = 0.05;

    class Thumb {
    public:
        Thumb(Session& session, FingerId id) : session(session), id(id) {}

        bool IsDown() const { return position.has_value(); }
        Vec2 Position() const { return *position; }
        Vec2 Start() const { return start; }
        void Down(Vec2 at);
        void MoveTo(Vec2 at);
        void Lift();

    private:
        Session& session;
        FingerId id;
        std::optional<Vec2> position;
        Vec2 start;
    };

    static Vec2 OnScreen(Vec3 worldPoint);
    void Hold(Vec2 screenPoint, double seconds);
    bool Follow(const std::vector<Vec3>& corners, float tolerance);
    // Each of these sends one frame's worth of input.
    void SteerWalk(Vec3 towards);
    void SteerLook(Vec2 degrees);
    void DragLook(Vec2 degrees);
    void Deflect(Thumb& thumb, std::string_view areaName, Vec2 deflection);
    void LiftThumbs();

    Session& session;
    Thumb walkThumb{session, 101};
    Thumb lookThumb{session, 102};
    Thumb finger{session, 103};
    // Of the controls under the thumbs: pixels to a stick's full deflection, and the look area's scale.
    float stickRange = 0;
    float dragScale = 0;
};

}  // namespace tallowin
