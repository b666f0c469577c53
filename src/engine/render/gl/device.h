// What the passes share: shaders, the copies of meshes and textures, and the count of what was drawn.
#pragma once

#include <map>

#include "engine/render/frame/asset_cache.h"
#include "engine/render/gl/gpu_assets.h"
#include "engine/render/gl/program.h"
#include "engine/render/render_stats.h"

namespace tallowin {

// A shader is compiled once for each set of these that it is asked for; each is a define of the same name.
struct ShaderVariant {
    bool skinned = false;
    bool textured = false;
    bool shadowed = false;
    bool smoothed = false;
    bool coated = false;

    auto operator<=>(const ShaderVariant&) const = default;  // NOLINT(modernize-use-nullptr): misread by clang-tidy 14
};

class Device {
public:
    static constexpr int kMaxLamps = 12;  // For one draw call.
    static constexpr int kMaxRooms = 4;

    explicit Device(std::filesystem::path shaderFolder);

    // Frees the copies of what is gone, and starts counting anew.
    void BeginFrame();
    RenderStats Stats() const;
    // What the draw calls that follow are counted as.
    void CountAs(DrawPass pass) { countedPass = pass; }
    void CountAs(DrawKind kind) { countedKind = kind; }

    Program& UseProgram(const std::string& name, ShaderVariant variant = {});
    void BindMesh(const MeshPtr& mesh) { meshes.For(mesh).Bind(); }
    // Null binds plain white.
    void BindTexture(const std::shared_ptr<Texture>& texture);

    void DrawIndexed(std::size_t firstIndex, std::size_t indexCount, std::size_t instances = 1);
    // For shaders that include screen_triangle.glsl.
    void DrawScreenTriangle();

private:
    std::filesystem::path shaderFolder;
    std::map<std::pair<std::string, ShaderVariant>, Program> programs;
    AssetCache<const Mesh, GpuMesh> meshes;
    AssetCache<Texture, GpuTexture> textures;
    std::shared_ptr<Texture> white;
    GlVertexArray noVertices;
    RenderStats stats;
    DrawPass countedPass = DrawPass::World;
    DrawKind countedKind = DrawKind::Meshes;
};

}  // namespace tallowin
