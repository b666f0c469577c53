/*
 * Copies meshes and textures to the graphics card. A GpuMesh is filled once and afterwards only
 * bound. A GpuTexture settles its size, format and number of levels when it is made and sends all
 * its pixels; each Bind then sends what has been written since. Textures that keep fewer channels
 * are packed on the way up, and swizzles spread those channels over the four that a shader reads.
 * The uploads write to whichever texture is bound, so binding comes first.
 */
#include "engine/render/gl/gpu_assets.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/render/gl/vertex_layout.h"

namespace tallowin {
namespace {

struct TexelFormat {
    GLenum internal;
    GLenum format;
    // How the channels the card keeps are read as red, green, blue and alpha.
    std::array<GLint, 4> swizzle;
};

TexelFormat FormatFor(Texture::Channels channels) {
    switch (channels) {
        case Texture::Channels::RedGreen: return {GL_RG8, GL_RG, {GL_RED, GL_GREEN, GL_ZERO, GL_ONE}};
        // One byte answers for all four channels: 128 reads as about 0.5 in each, which is
        // half-covered white in premultiplied alpha.
        case Texture::Channels::Coverage: return {GL_R8, GL_RED, {GL_RED, GL_RED, GL_RED, GL_RED}};
        case Texture::Channels::Rgba: break;
    }
    return {GL_RGBA8, GL_RGBA, {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA}};
}

// The channels of a region's texels that the card keeps, packed tight.
std::vector<std::uint8_t> Packed(const Bitmap& pixels, Texture::Region region, Texture::Channels channels) {
    const IVec2 size = region.max - region.min;
    const bool redGreen = channels == Texture::Channels::RedGreen;
    // A region's max is exclusive, so 4 by 3 texels take 24 bytes in red and green, or 12 as
    // coverage.
    std::vector<std::uint8_t> packed(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) *
                                     (redGreen ? 2 : 1));
    std::uint8_t* out = packed.data();
    for (int y = region.min.y; y < region.max.y; ++y) {
        const Rgba* row = &pixels.At(region.min.x, y);
        for (int x = 0; x < size.x; ++x) {
            if (redGreen) {
                *out++ = row[x].r;
                *out++ = row[x].g;
            } else {
                *out++ = row[x].a;
            }
        }
    }
    return packed;
}

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh) {
    glBindVertexArray(layout);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, GL_STATIC_DRAW);
    Fill(GL_ARRAY_BUFFER, vertices, mesh.vertices, GL_STATIC_DRAW);
    PointAttribute<Vertex>(kPositionAttribute, 3, offsetof(Vertex, position));
    PointAttribute<Vertex>(kNormalAttribute, 3, offsetof(Vertex, normal));
    PointAttribute<Vertex>(kUvAttribute, 2, offsetof(Vertex, uv));
    PointAttribute<Vertex>(kColorAttribute, 4, offsetof(Vertex, color));
    // Without weights the bone attributes stay switched off in this vertex array, so such a mesh
    // is for the shader variants that are not skinned.
    if (mesh.boneWeights.empty()) return;

    // Each attribute remembers the buffer that was bound when it was pointed, so binding the
    // weights now leaves those above reading from the vertices.
    Fill(GL_ARRAY_BUFFER, weights, mesh.boneWeights, GL_STATIC_DRAW);
    PointAttribute<BoneWeights>(kBonesAttribute, 4, offsetof(BoneWeights, bones), GL_UNSIGNED_BYTE);
    PointAttribute<BoneWeights>(kWeightsAttribute, 4, offsetof(BoneWeights, weights));
}

GpuTexture::GpuTexture(Texture& texture) {
    // OpenGL refuses storage of size zero, so an empty texture still gets one texel.
    const IVec2 size = glm::max(texture.Size(), 1);
    // Enough levels to halve the longer side down to 1: 256 by 64 gives 9, from 256 to 1.
    const auto levels = texture.HasMipmaps() ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1;
    const TexelFormat format = FormatFor(texture.KeptChannels());
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels), format.internal, size.x, size.y);
    SetSmoothSampling(texture.HasMipmaps());
    if (texture.KeptChannels() != Texture::Channels::Rgba) {
        constexpr std::array kSwizzles{GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B,
                                       GL_TEXTURE_SWIZZLE_A};
        for (std::size_t i = 0; i < kSwizzles.size(); ++i)
            glTexParameteri(GL_TEXTURE_2D, kSwizzles[i], format.swizzle[i]);
    }
    // The whole texture goes up next, so changes noted until now are dropped, or the first Bind
    // would send them again.
    texture.TakeChanges();
    Upload(texture, {{}, texture.Size()});
}

void GpuTexture::Bind(Texture& texture) const {
    glBindTexture(GL_TEXTURE_2D, name);
    Upload(texture, texture.TakeChanges());
}

void GpuTexture::Upload(const Texture& texture, Texture::Region region) {
    if (region.IsEmpty()) return;
    const Texture::Channels channels = texture.KeptChannels();
    // Only this level is limited to the region. The smaller ones are made and sent whole, so even
    // a small change to a texture with mipmaps costs a full set.
    UploadLevel(0, texture.Pixels(), region, channels);
    if (!texture.HasMipmaps()) return;
    // Made here rather than by the driver: drawing in software, it makes them by drawing, and to do so first finishes
    // all that the frame has drawn so far, once for every texture.
    Bitmap level = Minified(texture.Pixels());
    for (GLint depth = 1;; ++depth) {
        UploadLevel(depth, level, {{}, level.size}, channels);
        if (level.size == IVec2(1)) return;
        level = Minified(level);
    }
}

void GpuTexture::UploadLevel(GLint depth, const Bitmap& pixels, Texture::Region region, Texture::Channels channels) {
    const IVec2 size = region.max - region.min;
    if (channels == Texture::Channels::Rgba) {
        // The region may be narrower than the bitmap, so OpenGL is told how many texels to step
        // from one row to the next.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, pixels.size.x);
        glTexSubImage2D(GL_TEXTURE_2D, depth, region.min.x, region.min.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        &pixels.At(region.min.x, region.min.y));
        return;
    }
    const std::vector<std::uint8_t> packed = Packed(pixels, region, channels);
    // Packed rows follow each other directly, so the row length that the branch above may have
    // left behind is reset.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // By default rows start at multiples of 4 bytes: a coverage row of 5 texels would be read as 8
    // bytes, slanting the picture and running past the end.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, depth, region.min.x, region.min.y, size.x, size.y, FormatFor(channels).format,
                    GL_UNSIGNED_BYTE, packed.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void SetSmoothSampling(bool mipmaps) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace tallowin
