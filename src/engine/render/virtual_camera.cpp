/*
 * Enabled virtual cameras list themselves with the rig. On each update the rig picks one, asks it
 * for its shot, mixes that with an earlier shot while a glide runs, and writes the result to the
 * main camera. Following works in steps: an update adds the target's movement since the last one.
 */
#include "engine/render/virtual_camera.h"

#include "engine/render/camera.h"
#include "engine/scene/time.h"

namespace tallowin {
namespace {

CameraShot Blend(const CameraShot& from, const CameraShot& to, float share) {
    return {glm::mix(from.position, to.position, share), glm::slerp(from.rotation, to.rotation, share),
            glm::mix(from.fieldOfView, to.fieldOfView, share)};
}

}  // namespace

void VirtualCamera::OnEnabled() {
    // With the target forgotten, the next update only records where it stands, so movement made
    // while this camera was disabled is not added as one jump.
    followed = nullptr;
    CameraRig::Get().enabled.push_back(this);
}

void VirtualCamera::OnDisabled() {
    std::erase(CameraRig::Get().enabled, this);
}

CameraShot VirtualCamera::UpdateShot() {
    SceneObject& object = Object();
    // A camera that hangs under its target is carried along already.
    if (follow && !object.IsUnder(*follow)) {
        if (follow == followed) object.SetPosition(object.Position() + follow->Position() - followedPosition);
        followedPosition = follow->Position();
    }
    followed = follow;

    const Vec3 aim = lookAt ? Normalized(lookAt->Position() - object.Position()) : Vec3{};
    // The aim is zero without a target, or with one at the camera's own position; the object's own
    // rotation then stands.
    return {object.Position(), aim == Vec3{} ? object.Rotation() : LookRotation(aim), fieldOfView};
}

VirtualCamera* CameraRig::Live() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* candidate : enabled) {
        if (!best || candidate->priority >= best->priority) best = candidate;
    }
    return best;
}

void CameraRig::Update() {
    VirtualCamera* live = Live();
    Camera* camera = Camera::Main();
    if (!live || !camera) return;

    if (live != current.Get()) {
        const bool cuts = live->cuts || (current && current->cuts);
        current = live;
        // A change in the middle of a glide starts from the mixed shot on screen, so nothing
        // jumps. Before anything was shown there is nothing to glide from.
        blendFrom = cuts ? std::nullopt : shown;
        blendElapsed = 0;
    }
    blendElapsed += Time::UnscaledDelta();
    if (blendElapsed >= kBlendTime) blendFrom.reset();

    shown = live->UpdateShot();
    // Eased at both ends: 0.15 s of the 0.6 gives a share of about 0.16, 0.3 s gives 0.5.
    if (blendFrom) shown = Blend(*blendFrom, *shown, glm::smoothstep(0.0f, kBlendTime, blendElapsed));
    camera->Object().SetPose(shown->position, shown->rotation);
    camera->fieldOfView = shown->fieldOfView;
}

}  // namespace tallowin
