// Shows a mesh at its object's place, with one material for each of the mesh's sections. Renderers that share a mesh
// and materials are drawn together, so share them wherever you can.
#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace tallowin {

class MeshRenderer : public Component {
public:
    MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials);

    bool castsShadow = true;
    // Seldom moves, so its shadow is kept from frame to frame. Moving it is allowed, but redraws all kept shadows.
    bool isStatic = false;
    // Farther from the camera than this, it is drawn as a plain box of its mean colour. 0 for never.
    float simplifyDistance = 0;
    // Farther than `coarseDistance`, this is drawn in place of the mesh: the same shape, bones and sections in fewer
    // triangles. Null for none.
    MeshPtr coarseMesh;
    float coarseDistance = 0;

    const MeshPtr& GetMesh() const { return mesh; }
    // What is drawn at this distance from the eye.
    const MeshPtr& MeshAt(float distance) const { return coarseMesh && distance > coarseDistance ? coarseMesh : mesh; }
    const std::vector<MaterialPtr>& Materials() const { return materials; }
    // Sections beyond the list take its last material, so a list of one paints the whole mesh.
    void SetMaterials(std::vector<MaterialPtr> value);

    virtual Bounds WorldBounds() const;
    // By bone, the matrix from mesh space to the world. Empty for a rigid mesh.
    virtual std::vector<Mat4> SkinMatrices() const { return {}; }
    // Rises whenever the renderer moves or changes its materials, for whoever caches something about it.
    std::uint32_t Revision() const { return revision; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override;

private:
    MeshPtr mesh;
    std::vector<MaterialPtr> materials;
    mutable Bounds worldBounds;
    mutable bool boundsKnown = false;
    std::uint32_t revision = 0;
};

// A mesh bent by bones: each vertex follows its bones' world matrices times the mesh's inverse binds.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    // In the order of the mesh's `inverseBinds`.
    std::vector<Ref<SceneObject>> bones;

    // The rest pose carried along by the first bone, with room for swinging limbs.
    Bounds WorldBounds() const override;
    std::vector<Mat4> SkinMatrices() const override;

private:
    Mat4 SkinMatrix(std::size_t bone) const;
};

}  // namespace tallowin
