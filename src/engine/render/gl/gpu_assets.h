// The graphics card's copies of a mesh and of a texture.
#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/mesh.h"

namespace tallowin {

class GpuMesh {
public:
    explicit GpuMesh(const Mesh& mesh);

    void Bind() const { glBindVertexArray(layout); }

private:
    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer weights;
    GlBuffer indices;
};

class GpuTexture {
public:
    explicit GpuTexture(Texture& texture);

    // To the active unit, with whatever was written to the texture since the last time.
    void Bind(Texture& texture) const;

private:
    // With the texture's mipmaps made anew, if it has them.
    static void Upload(const Texture& texture, Texture::Region region);
    static void UploadLevel(GLint depth, const Bitmap& pixels, Texture::Region region, Texture::Channels channels);

    GlTexture name;
};

// Linear filtering and clamped edges, for the bound texture.
void SetSmoothSampling(bool mipmaps);

}  // namespace tallowin
