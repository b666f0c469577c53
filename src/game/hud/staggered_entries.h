// Lets a long list's entries appear one a frame once the list is on the screen. Setting all their texts and reading
// their pictures in the frame that opens it would make the game stutter.
#pragma once

#include <deque>

#include "engine/ui/widget.h"

namespace tallowin {

class StaggeredEntries : public Component {
public:
    // Hides the children that the list has now, to bring them back in order.
    static void Begin(SceneObject& list);

    void FrameTick() override;

private:
    std::deque<Ref<Widget>> waiting;
};

}  // namespace tallowin
