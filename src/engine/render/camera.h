// A point of view that looks along its object's +Z and fills the screen. One main camera draws the world; overlay
// cameras then draw their own layers over it, so that what the player carries never sinks into a wall.
#pragma once

#include "engine/scene/scene_object.h"

namespace tallowin {

class Camera : public Component {
public:
    // The first live camera that is no overlay, or null.
    static Camera* Main();

    float fieldOfView = 60;  // Vertical, in degrees.
    float nearPlane = 0.1f;
    float farPlane = 600;
    LayerMask layers = kAllLayers;
    bool isOverlay = false;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    // Rays start at the camera itself. Viewport points run from (0, 0) at the bottom left to (1, 1).
    Ray ScreenPointToRay(Vec2 point) const;
    Ray ViewportPointToRay(Vec2 point) const;
    // In both, z is the distance in front of the camera: negative behind it, where x and y mean nothing.
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    // Half the width and height of what it sees one metre ahead.
    Vec2 HalfExtent() const;
    // The world offset to where a viewport point lies one metre ahead.
    Vec3 Towards(Vec2 viewportPoint) const;
};

}  // namespace tallowin
