// The part of the screen that turns the view when a finger is dragged over it.
#pragma once

#include <cstdint>
#include <map>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/pointer_handler.h"

namespace tallowin {

class ControllerRotationAreaUI : public Component, public PointerHandler {
public:
    // A drag's step in one frame, scaled so that the screen's whole height is `scaleFactor`.
    static inline Event<Vec2> e_OnPlayerRotationControllerDrag;

    float RectHeight = kFallbackHeight;
    float scaleFactor = 300;

    void OnFirstFrame() override;
    bool OnBeginDrag(const PointerEvent& /*event*/) override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override { lastStepFrames.erase(event.finger); }

private:
    static constexpr float kFallbackHeight = 480;

    void MeasureScreen();

    std::map<FingerId, std::int64_t> lastStepFrames;
};

}  // namespace tallowin
