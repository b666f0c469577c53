// An interior. What is inside gets indoor light, and whatever lies wholly on the other side of its walls from the
// camera is drawn only where an opening shows it.
#pragma once

#include <vector>

#include "engine/render/render_scene.h"
#include "engine/scene/scene_object.h"

namespace tallowin {

class Room : public Component {
public:
    // A door or a band of windows: a rectangle centred on an object, in its XY plane.
    struct Opening {
        Ref<SceneObject> object;
        Vec2 size;
    };

    // The inner box, in the object's space. Its walls must run along the world's axes. Both may change at any time.
    Vec3 centre;
    Vec3 size{1};
    std::vector<Opening> openings;

    Bounds WorldBounds() const { return Bounds::Around(centre, size).Transformed(Object().Matrix()); }

    void OnEnabled() override { RenderScene::Get().rooms.Add(*this); }
    void OnDisabled() override { RenderScene::Get().rooms.Remove(*this); }
};

}  // namespace tallowin
