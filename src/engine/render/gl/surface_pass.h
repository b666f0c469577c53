// Draws lit meshes. A new kind of material is one more ShaderVariant switch, chosen and fed in SetMaterial.
#pragma once

#include <set>

#include "engine/render/gl/shadow_pass.h"

namespace tallowin {

class SurfacePass {
public:
    SurfacePass(Device& device, MeshDrawer& meshes) : device(device), meshes(meshes) {}

    // The three must last until the final Draw. `shadows` may be null.
    void Begin(const Vantage& view, const Lighting& lighting, const ShadowMap* shadows);
    void Draw(std::span<const MeshBatch> batches, const DrawState& state);

private:
    void SetFrame(Program& program) const;
    void SetMaterial(Program& program, const Material& material) const;
    void SetLamps(Program& program, const MeshBatch& batch) const;
    void SetRooms(Program& program, const MeshBatch& batch) const;

    Device& device;
    MeshDrawer& meshes;
    const Vantage* view = nullptr;
    const Lighting* lighting = nullptr;
    const ShadowMap* shadows = nullptr;
    std::set<ShaderVariant> variantsToldOfFrame;
};

}  // namespace tallowin
