// The fixture for widgets: a canvas on a 1280 by 720 screen, where a unit is a pixel, and fingers to work it with.
#pragma once

#include "engine/ui/builders.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace tallowin {

class UiTest : public EngineTest {
protected:
    // Each of these takes a frame.
    void Press(Vec2 point, FingerId finger = 0) { Send(finger, FingerPhase::Down, point); }
    void MoveTo(Vec2 point, FingerId finger = 0) { Send(finger, FingerPhase::Move, point); }
    void Release(Vec2 point, FingerId finger = 0) { Send(finger, FingerPhase::Up, point); }
    void Resize(int width, int height) {
        events.Push(ResizeEvent{width, height});
        Step();
    }

    void Tap(Vec2 point, FingerId finger = 0) {
        Press(point, finger);
        Release(point, finger);
    }
    // Presses and moves in even steps, one a frame; the finger stays down.
    void Drag(Vec2 from, Vec2 to, int frames, FingerId finger = 0) {
        Press(from, finger);
        for (int frame = 1; frame <= frames; ++frame) {
            MoveTo(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)), finger);
        }
    }

    static Rect RectOf(const Component& part) {
        Scene::Get().Wake();
        return Widget::Of(part).ScreenRect();
    }
    static Vec2 CentreOf(const Component& part) { return RectOf(part).Centre(); }

    SceneObject& canvas = AddCanvas("canvas");
    Lifetime lifetime;

private:
    void Send(FingerId finger, FingerPhase phase, Vec2 point) {
        events.Push(FingerEvent{finger, phase, point.x, point.y});
        Step();
    }
};

}  // namespace tallowin
