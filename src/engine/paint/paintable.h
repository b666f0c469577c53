// Textures that are painted where something meets their mesh in the world. All of it happens in memory, so it works
// the same whether or not anything is drawn.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/paint/blend.h"
#include "engine/paint/surface_table.h"
#include "engine/render/mesh_renderer.h"

namespace tallowin {

// One dab of paint on everything within `radius` of `centre`.
struct PaintStroke {
    int group = 0;
    PaintBlendMode blendMode = PaintBlendMode::AlphaBlend;
    // How far each channel takes part.
    Vec4 channels{1};
    Vec4 color{1};
    float opacity = 1;
    Vec3 centre;
    float radius = 0;
    // What multiplies the colour at an offset from the centre, given in radii. Its alpha is the stroke's strength.
    std::function<Vec4(Vec3)> shape;
};

// A texture laid on one section of a mesh by the mesh's texture coordinates. It has 8 bits a channel.
class PaintableTexture : public Component {
public:
    int materialIndex = 0;
    int group = 0;
    IVec2 size;
    Color clearColor;
    // What the graphics card keeps of it: fewer channels where the shader reads fewer.
    Texture::Channels keptChannels = Texture::Channels::Rgba;
    // Strokes reach only the texels where its red is set.
    std::shared_ptr<const Texture> localMask;

    // Made, in the clear colour, when it is first asked for.
    const std::shared_ptr<Texture>& Current();
    // Rises with every change.
    std::uint64_t Revision() const { return revision; }
    // The value that every texel holds in that channel, while it is known to be one.
    std::optional<std::uint8_t> UniformValue(int channel) const;

    void Clear();
    // Works a colour into every texel, in the channels whose weight is above 0. Setting channels to the value that
    // they already hold throughout changes nothing, the revision included.
    void Mix(Color color, MixTextureOp op, Vec4 channels);

private:
    friend class Paintable;

    // Of the channels whose weight is above 0.
    Bitmap& Edit(Texture::Region region, Vec4 channels = Vec4(1));

    std::shared_ptr<Texture> texture;
    std::shared_ptr<const SurfaceTable> table;
    std::uint64_t revision = 0;
    // For each channel, the value that every texel holds, from a clear or an override until the next other change.
    std::array<std::optional<std::uint8_t>, 4> uniform;
};

// Lets strokes reach the textures of the mesh on its object, in whatever pose the mesh is.
class Paintable : public Component {
public:
    // On every active paintable that is in sight.
    static void PaintAll(const PaintStroke& stroke);

    // Before it is activated.
    void Register(PaintableTexture& texture) { textures.emplace_back(texture); }
    void Activate();
    void Deactivate() { std::erase(activated, this); }

    void OnDestroyed() override { Deactivate(); }
    // Also for one that was activated but never woke, which is never told that it is destroyed.
    ~Paintable() override { Deactivate(); }

private:
    static inline std::vector<Paintable*> activated;

    std::shared_ptr<const SurfaceTable> TableFor(const PaintableTexture& texture) const;
    std::vector<Vec3> WorldVertices() const;
    void Paint(PaintableTexture& texture, const PaintStroke& stroke) const;

    Ref<MeshRenderer> renderer;
    std::vector<Ref<PaintableTexture>> textures;
};

}  // namespace tallowin
