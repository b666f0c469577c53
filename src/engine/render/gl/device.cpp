/*
 * Compiles shaders when they are first asked for, binds the card's copies of meshes and textures,
 * and issues draw calls while counting them. Programs, meshes and textures stay bound in OpenGL
 * until replaced, so they must be chosen before the draw call that needs them. The pass and kind
 * given to CountAs likewise last until changed.
 */
#include "engine/render/gl/device.h"

#include "platform/fatal_error.h"

namespace tallowin {
namespace {

std::string DefinesFor(ShaderVariant variant) {
    std::string defines;
    const auto define = [&defines](std::string_view name, int value) {
        defines += fmt::format("#define {} {}\n", name, value);
    };
    define("MAX_BONES", kMaxBones);
    define("MAX_LAMPS", Device::kMaxLamps);
    define("MAX_ROOMS", Device::kMaxRooms);
    // A feature that is off is still defined, as 0, so shaders must test its value with #if and
    // not with #ifdef.
    define("SKINNED", variant.skinned);
    define("TEXTURED", variant.textured);
    define("SHADOWED", variant.shadowed);
    define("SMOOTHED", variant.smoothed);
    define("COATED", variant.coated);
    return defines;
}

}  // namespace

Device::Device(std::filesystem::path shaderFolder) : shaderFolder(std::move(shaderFolder)) {
    if (!glGetString(GL_VERSION)) throw FatalError("There is no graphics context to draw with");
    Bitmap pixel({1, 1});
    pixel.At(0, 0) = {255, 255, 255, 255};
    white = std::make_shared<Texture>(std::move(pixel));
    glDisable(GL_DITHER);
}

void Device::BeginFrame() {
    meshes.DropUnused();
    textures.DropUnused();
    stats = {};
}

RenderStats Device::Stats() const {
    // The resident counts are read from the caches at the time of the call, while the rest has
    // added up since BeginFrame.
    RenderStats counted = stats;
    counted.residentMeshes = static_cast<int>(meshes.Size());
    counted.residentTextures = static_cast<int>(textures.Size());
    return counted;
}

Program& Device::UseProgram(const std::string& name, ShaderVariant variant) {
    auto found = programs.find({name, variant});
    if (found == programs.end()) {
        // Map entries never move, so references handed out earlier stay good as more variants are
        // added.
        found = programs.try_emplace({name, variant}, shaderFolder, name, DefinesFor(variant)).first;
    }
    found->second.Use();
    return found->second;
}

void Device::BindTexture(const std::shared_ptr<Texture>& texture) {
    const std::shared_ptr<Texture>& bound = texture ? texture : white;
    textures.For(bound).Bind(*bound);
}

void Device::DrawIndexed(std::size_t firstIndex, std::size_t indexCount, std::size_t instances) {
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            BufferOffset(firstIndex * sizeof(std::uint32_t)), static_cast<GLsizei>(instances));
    // A box of 36 indices drawn 10 times counts as 120 triangles, but as one draw call.
    const auto triangles = static_cast<int>(indexCount / 3 * instances);
    ++stats.drawCalls;
    stats.triangles += triangles;
    DrawTally& tally = stats.Spent(countedPass, countedKind);
    ++tally.drawCalls;
    tally.triangles += triangles;
}

void Device::DrawScreenTriangle() {
    // The shader gets no vertex data, so an empty vertex array takes the place of the last mesh's.
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    ++stats.triangles;
    DrawTally& tally = stats.Spent(countedPass, DrawKind::Backdrop);
    ++tally.drawCalls;
    ++tally.triangles;
}

}  // namespace tallowin
