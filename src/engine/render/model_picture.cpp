/*
 * Gathers the meshes under an object and works out the camera that frames them. The view measures
 * the gathered pieces twice: their boxes set the eye's distance, then their vertices, projected
 * onto the near plane, set the edges of the frame. Both steps work in the root's own space.
 */
#include "engine/render/model_picture.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/frame/vantage.h"
#include "engine/render/mesh_renderer.h"

namespace tallowin {
namespace {

// The eye's distance, in diagonals of the model: far enough not to distort it.
constexpr float kDistance = 2.5f;
constexpr float kMargin = 1.08f;
constexpr float kLeastSize = 1e-3f;

// `matrix` leads from this object's space to the root's. The root's own active flag is not looked
// at, but a child that is switched off takes its whole branch with it.
void CollectPieces(std::vector<ModelPicture::Piece>& pieces, const SceneObject& object, const Mat4& matrix) {
    for (const auto& component : object.Components()) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
        if (renderer && renderer->IsEnabled()) pieces.push_back({renderer->GetMesh(), renderer->Materials(), matrix});
    }
    for (const SceneObject* child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        const Mat4 local = ComposeMatrix(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        CollectPieces(pieces, *child, matrix * local);
    }
}

}  // namespace

ModelPicture ModelPicture::Of(const SceneObject& root) {
    ModelPicture picture;
    CollectPieces(picture.pieces, root, Mat4(1));
    return picture;
}

Vantage ModelPicture::FramedView() const {
    Bounds bounds;
    for (const Piece& piece : pieces) bounds.Add(piece.mesh->bounds.Transformed(piece.matrix));
    if (bounds.IsEmpty()) return {};
    const float diagonal = std::max(glm::length(bounds.Size()), kLeastSize);

    // The boxes lie within half a diagonal of the centre, so at depths of 2 to 3 diagonals,
    // between the planes at 1.5 and 3.5.
    Vantage view{.rotation = FromEuler({tilt, 180 + turn, 0}), .nearPlane = diagonal * (kDistance - 1)};
    view.eye = bounds.Centre() - view.rotation * kForward * diagonal * kDistance;
    const Mat4 worldToEye = glm::inverse(ComposeMatrix(view.eye, view.rotation, Vec3(1)));

    // Framing by the vertices rather than by the box lets a round thing fill the picture too.
    Bounds onNearPlane;
    for (const Piece& piece : pieces) {
        const Mat4 toEye = worldToEye * piece.matrix;
        for (const Vertex& vertex : piece.mesh->vertices) {
            const Vec3 point = toEye * Vec4(vertex.position, 1);
            onNearPlane.Add(point * view.nearPlane / point.z);
        }
    }
    const Vec2 perPixel = glm::max(Vec2(onNearPlane.Size()), kLeastSize) / Vec2(size);
    // The tighter side decides: a silhouette 2 wide and 1 high in a square picture gives 1.08 for
    // both halves.
    const Vec2 half = Vec2(size) * std::max(perPixel.x, perPixel.y) * kMargin / 2.0f;
    const Vec2 min = Vec2(onNearPlane.Centre()) - half;
    const Vec2 max = Vec2(onNearPlane.Centre()) + half;

    // The frame is off centre: shift clip space rather than turn the eye.
    Mat4 shift(1);
    // Added in proportion to w, this survives the perspective divide as a plain move: with min 1
    // and max 3 it is -2, which brings 2 to the middle.
    shift[3] = Vec4(-(min + max) / (max - min), 0, 1);
    const float farPlane = diagonal * (kDistance + 1);
    view.worldToClip = shift * glm::frustum(-half.x, half.x, -half.y, half.y, view.nearPlane, farPlane) * worldToEye;
    return view;
}

}  // namespace tallowin
