/*
 * Keeps a renderer registered with the scene while it is enabled, and works out its world bounds
 * and skin matrices. The revision rises whenever materials or placement may have changed, which is
 * how the shadow pass notices that its kept map is out of date.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/render_scene.h"

namespace tallowin {
namespace {

// How far a limb may leave the rest pose's box, as a share of the box's diagonal.
constexpr float kLimbReach = 0.2f;

}  // namespace

MeshRenderer::MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials) : mesh(std::move(mesh)) {
    SetMaterials(std::move(materials));
}

void MeshRenderer::SetMaterials(std::vector<MaterialPtr> value) {
    // MaterialOfSection falls back on the last material, so there has to be one.
    assert(!value.empty() && "a mesh needs a material");
    materials = std::move(value);
    ++revision;
}

Bounds MeshRenderer::WorldBounds() const {
    if (!boundsKnown) worldBounds = mesh->bounds.Transformed(Object().Matrix());
    // Only a live component hears that it has moved.
    boundsKnown = IsLive();
    return worldBounds;
}

void MeshRenderer::OnEnabled() {
    RenderScene::Get().meshes.Add(*this);
    ++revision;
}

void MeshRenderer::OnDisabled() {
    RenderScene::Get().meshes.Remove(*this);
    // Moves go unheard from here on, so the cached box cannot be kept.
    boundsKnown = false;
}

void MeshRenderer::OnMoved() {
    boundsKnown = false;
    ++revision;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    const Bounds& rest = GetMesh()->bounds;
    // The margin goes on both sides: a 1 by 2 by 2 box has a diagonal of 3, gains 0.6 a side and
    // becomes 2.2 by 3.2 by 3.2.
    const Vec3 size = rest.Size() + 2 * kLimbReach * glm::length(rest.Size());
    return Bounds::Around(rest.Centre(), size).Transformed(SkinMatrix(0));
}

std::vector<Mat4> SkinnedMeshRenderer::SkinMatrices() const {
    std::vector<Mat4> matrices(GetMesh()->inverseBinds.size());
    for (std::size_t bone = 0; bone < matrices.size(); ++bone) matrices[bone] = SkinMatrix(bone);
    return matrices;
}

Mat4 SkinnedMeshRenderer::SkinMatrix(std::size_t bone) const {
    const auto& inverseBinds = GetMesh()->inverseBinds;
    // A bone that is missing or null follows the object itself.
    if (bone >= bones.size() || bone >= inverseBinds.size() || !bones[bone]) return Object().Matrix();
    return bones[bone]->Matrix() * inverseBinds[bone];
}

}  // namespace tallowin
