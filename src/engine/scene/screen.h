// The surface the game is shown on. Screen points are in pixels from the bottom left corner, y upwards.
#pragma once

#include "engine/scene/event.h"
#include "engine/scene/math.h"
#include "platform/service.h"

namespace tallowin {

class Screen : public Service<Screen> {
public:
    explicit Screen(IVec2 size) : size(size) {}

    static IVec2 Size() { return Get().size; }
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }

    void Resize(IVec2 newSize) {
        newSize = glm::max(newSize, 1);
        if (newSize == size) return;
        size = newSize;
        Resized.Raise();
    }

    Event<> Resized;
    int targetFrameRate = 60;

private:
    IVec2 size;
};

}  // namespace tallowin
