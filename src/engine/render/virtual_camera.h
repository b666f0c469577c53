// Virtual cameras are places the main camera may be. The rig puts it at the enabled one of highest priority (the
// latest enabled among equals) and glides there whenever that changes.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"
#include "platform/service.h"

namespace tallowin {

struct CameraShot {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60;
};

class VirtualCamera : public Component {
public:
    int priority = 0;
    float fieldOfView = 60;
    // The view jumps to it and back, for one so far off that a glide would pass through walls.
    bool cuts = false;
    // Its object moves along with this one, from where both stand when it first has the view.
    Ref<SceneObject> follow;
    // Faces this object rather than along its own +Z.
    Ref<SceneObject> lookAt;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class CameraRig;

    CameraShot UpdateShot();

    Ref<SceneObject> followed;
    Vec3 followedPosition;
};

class CameraRig : public Service<CameraRig> {
public:
    static constexpr float kBlendTime = 0.6f;

    // The virtual camera that has the view, or null.
    VirtualCamera* Live() const;

    // For the frame loop, once everything has moved.
    void Update();

private:
    friend class VirtualCamera;

    std::vector<VirtualCamera*> enabled;  // In the order they were enabled.
    Ref<VirtualCamera> current;
    std::optional<CameraShot> shown;
    std::optional<CameraShot> blendFrom;
    float blendElapsed = 0;
};

}  // namespace tallowin
