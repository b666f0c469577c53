#include "engine/render/gl/gpu_assets.h"

#include <bit>

#include "engine/render/gl/vertex_layout.h"

namespace tallowin {

GpuMesh::GpuMesh(const Mesh& mesh) {
    glBindVertexArray(layout);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, GL_STATIC_DRAW);
    Fill(GL_ARRAY_BUFFER, vertices, mesh.vertices, GL_STATIC_DRAW);
    PointAttribute<Vertex>(kPositionAttribute, 3, offsetof(Vertex, position));
    PointAttribute<Vertex>(kNormalAttribute, 3, offsetof(Vertex, normal));
    PointAttribute<Vertex>(kUvAttribute, 2, offsetof(Vertex, uv));
    PointAttribute<Vertex>(kColorAttribute, 4, offsetof(Vertex, color));
    if (mesh.boneWeights.empty()) return;

    Fill(GL_ARRAY_BUFFER, weights, mesh.boneWeights, GL_STATIC_DRAW);
    PointAttribute<BoneWeights>(kBonesAttribute, 4, offsetof(BoneWeights, bones), GL_UNSIGNED_BYTE);
    PointAttribute<BoneWeights>(kWeightsAttribute, 4, offsetof(BoneWeights, weights));
}

GpuTexture::GpuTexture(Texture& texture) {
    const IVec2 size = glm::max(texture.Size(), 1);
    const auto levels = texture.HasMipmaps() ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1;
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels), GL_RGBA8, size.x, size.y);
    SetSmoothSampling(texture.HasMipmaps());
    texture.TakeChanges();
    Upload(texture, {{}, texture.Size()});
}

void GpuTexture::Bind(Texture& texture) const {
    glBindTexture(GL_TEXTURE_2D, name);
    Upload(texture, texture.TakeChanges());
}

void GpuTexture::Upload(const Texture& texture, Texture::Region region) {
    if (region.IsEmpty()) return;
    UploadLevel(0, texture.Pixels(), region);
    if (!texture.HasMipmaps()) return;
    // Made here rather than by the driver: drawing in software, it makes them by drawing, and to do so first finishes
    // all that the frame has drawn so far, once for every texture.
    Bitmap level = Minified(texture.Pixels());
    for (GLint depth = 1;; ++depth) {
        UploadLevel(depth, level, {{}, level.size});
        if (level.size == IVec2(1)) return;
        level = Minified(level);
    }
}

void GpuTexture::UploadLevel(GLint depth, const Bitmap& pixels, Texture::Region region) {
    const IVec2 size = region.max - region.min;
    glPixelStorei(GL_UNPACK_ROW_LENGTH, pixels.size.x);
    glTexSubImage2D(GL_TEXTURE_2D, depth, region.min.x, region.min.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    &pixels.At(region.min.x, region.min.y));
}

void SetSmoothSampling(bool mipmaps) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace tallowin
