/*
 * Holds the texels of paintable textures and works fills, mixes and strokes into them. PaintAll
 * picks the activated paintables near a stroke, and Paint finds their texels through the surface
 * tables that Activate hands out, so a paintable must be activated before it can be painted.
 * Changes raise the texture's revision, by which others notice that it has changed. Alongside, the
 * texture remembers which channels have one value throughout, and that lets Mix skip work that
 * would alter nothing.
 */
#include "engine/paint/paintable.h"

#include <array>
#include <bit>
#include <cstring>
#include <optional>

namespace tallowin {
namespace {

// In the order of a Vec4's channels, so that one index serves both.
constexpr std::array kTexelChannels{&Rgba::r, &Rgba::g, &Rgba::b, &Rgba::a};

// Past the border, the nearest edge texel is read again.
Vec4 ReadClamped(const Bitmap& bitmap, IVec2 at) {
    at = glm::clamp(at, IVec2(0), bitmap.size - 1);
    return ToChannels(bitmap.At(at.x, at.y));
}

// For Flow, red 1 and green 0.5 decode to the step (1, 0), so the texel at x - 1 is read and
// colour moves towards greater x. Otherwise it is the mean of the four direct neighbours, without
// the texel itself.
Vec4 ReadNearby(const Bitmap& bitmap, IVec2 at, PaintBlendMode mode, Vec4 paint) {
    if (mode == PaintBlendMode::Flow) return ReadClamped(bitmap, at - IVec2(glm::round(Vec2(paint) * 2.0f - 1.0f)));
    Vec4 sum{};
    for (const IVec2& step : {IVec2(1, 0), IVec2(-1, 0), IVec2(0, 1), IVec2(0, -1)}) {
        sum += ReadClamped(bitmap, at + step);
    }
    return sum / 4.0f;
}

// Takes the corners relative to a sphere of radius 1 around the origin and tests the box around
// the triangle. It may let through a triangle that misses the sphere, but turns down none that
// touches it. A box from 2 to 3 along x is at least 2 away and fails.
bool ComesWithinOne(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 nearest = glm::clamp(Vec3{}, glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)));
    return glm::dot(nearest, nearest) < 1;
}

}  // namespace

const std::shared_ptr<Texture>& PaintableTexture::Current() {
    if (!texture) Clear();
    return texture;
}

// Forgets the uniform value of each channel with a weight above 0, since the caller may now write
// anything there. A caller that does fill evenly has to set the values again afterwards.
Bitmap& PaintableTexture::Edit(Texture::Region region, Vec4 channels) {
    ++revision;
    for (std::size_t channel = 0; channel < uniform.size(); ++channel) {
        if (channels[static_cast<glm::length_t>(channel)] > 0) uniform[channel].reset();
    }
    return Current()->Edit(region);
}

std::optional<std::uint8_t> PaintableTexture::UniformValue(int channel) const {
    return uniform.at(static_cast<std::size_t>(channel));
}

void PaintableTexture::Clear() {
    // The texture must exist before Edit is called, because Edit goes through Current, which would
    // come back here.
    if (!texture) texture = std::make_shared<Texture>(Bitmap(size), Texture::Mipmaps::No, keptChannels);
    const Rgba cleared = ToTexel(clearColor.ToVec4());
    std::ranges::fill(Edit({{}, size}).pixels, cleared);
    for (std::size_t channel = 0; channel < uniform.size(); ++channel)
        uniform[channel] = cleared.*kTexelChannels[channel];
}

void PaintableTexture::Mix(Color color, MixTextureOp op, Vec4 channels) {
    if (op == MixTextureOp::Override) {
        const Rgba written = ToTexel(color.ToVec4());
        bool changes = false;
        for (std::size_t channel = 0; channel < uniform.size(); ++channel) {
            const auto index = static_cast<glm::length_t>(channel);
            // A channel with no known uniform value compares unequal, so it counts as a change.
            changes |= channels[index] > 0 && uniform[channel] != written.*kTexelChannels[channel];
        }
        // The revision stays as it is, so nobody counts the texels again for nothing.
        if (!changes) return;
        // The commonest mix needs no old value, so the texture fills itself, when it is next looked at.
        ++revision;
        // The sign turns a weight of 0.3 into 1, so here a channel is either overwritten in full
        // or left alone. Current may clear a new texture first, which sets the uniform values, so
        // they are updated only after this.
        Current()->Fill(written, ToTexel(glm::sign(channels)));
        for (std::size_t channel = 0; channel < uniform.size(); ++channel) {
            const auto index = static_cast<glm::length_t>(channel);
            if (channels[index] > 0) uniform[channel] = written.*kTexelChannels[channel];
        }
        return;
    }
    const std::span<Rgba> texels = Edit({{}, size}, channels).pixels;
    for (int channel = 0; channel < 4; ++channel) {
        if (channels[channel] <= 0) continue;
        // A channel has only 256 values, so each is worked out once.
        std::array<std::uint8_t, 256> mixed{};
        for (std::size_t value = 0; value < mixed.size(); ++value) {
            const float old = static_cast<float>(value) / 255;
            // The result is clamped and rounded: adding 0.5 to a value of 200 gives 1.28, stored
            // as 255. The four channels are alike here, so red will do.
            mixed[value] = ToTexel(Vec4(MixChannel(op, old, color.ToVec4()[channel]))).r;
        }
        const auto member = kTexelChannels[channel];
        for (Rgba& texel : texels) texel.*member = mixed[texel.*member];
    }
}

void Paintable::PaintAll(const PaintStroke& stroke) {
    // Paint divides by the radius.
    if (stroke.radius <= 0) return;
    const Bounds reach = Bounds::Around(stroke.centre, Vec3(2 * stroke.radius));
    for (const Paintable* paintable : activated) {
        if (!paintable->Object().IsActive() || !paintable->renderer->WorldBounds().Overlaps(reach)) continue;
        for (const Ref<PaintableTexture>& texture : paintable->textures) {
            if (texture->group == stroke.group) paintable->Paint(*texture, stroke);
        }
    }
}

void Paintable::Activate() {
    Deactivate();
    renderer = Object().Get<MeshRenderer>();
    for (const Ref<PaintableTexture>& texture : textures) texture->table = TableFor(*texture);
    // Listed last, because TableFor asks the tables of the listed paintables' textures, and this
    // one's are only now being made.
    activated.push_back(this);
}

// Shares a table with an activated paintable whose mesh, section, size and mask fit, and builds
// one only if there is none. The textures own it jointly.
std::shared_ptr<const SurfaceTable> Paintable::TableFor(const PaintableTexture& texture) const {
    const Mesh& mesh = *renderer->GetMesh();
    const Mesh::Section section = mesh.sections.at(texture.materialIndex);
    for (const Paintable* other : activated) {
        for (const Ref<PaintableTexture>& known : other->textures) {
            if (known->table->Fits(mesh, section, texture.size, texture.localMask.get())) return known->table;
        }
    }
    return std::make_shared<SurfaceTable>(mesh, section, texture.size, texture.localMask);
}

// Skin matrices lead straight to world space, so the object's own transform is applied only
// without a skin. Bones pull by weight: with 0.75 and 0.25, the point lies a quarter of the way
// from the first bone's position to the second's.
std::vector<Vec3> Paintable::WorldVertices() const {
    const Mesh& mesh = *renderer->GetMesh();
    const std::vector<Mat4> skin = renderer->SkinMatrices();
    std::vector<Vec3> points(mesh.vertices.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 rest = mesh.vertices[i].position;
        if (skin.empty()) {
            points[i] = Object().ToWorld(rest);
            continue;
        }
        const auto& [bones, weights] = mesh.boneWeights[i];
        for (int k = 0; k < 4; ++k) {
            if (weights[k] > 0) points[i] += Vec3(skin[bones[k]] * Vec4(rest, 1)) * weights[k];
        }
    }
    return points;
}

void Paintable::Paint(PaintableTexture& texture, const PaintStroke& stroke) const {
    const Mesh& mesh = *renderer->GetMesh();
    // Triangles are numbered from the start of the section, as in the table.
    const auto indices = std::span(mesh.indices).subspan(mesh.sections[texture.materialIndex].first);
    std::vector<Vec3> offsets = WorldVertices();
    // From here on the stroke is a sphere of radius 1 around the origin.
    for (Vec3& point : offsets) point = (point - stroke.centre) / stroke.radius;

    // The modes that read other texels must not see this stroke's own work.
    std::optional<Bitmap> before;
    if (stroke.blendMode == PaintBlendMode::Blur || stroke.blendMode == PaintBlendMode::Flow) {
        before = texture.Current()->Pixels();
    }

    // Which texels change is known only after the loop, so no region is named yet. The Edit at the
    // end names it, raises the revision and drops the uniform values; a stroke that hits no texel
    // skips that.
    Bitmap& bitmap = texture.Current()->Edit({});
    // Starts inside out, so the first texel sets both ends. The upper end is exclusive: texel (3,
    // 5) alone gives (3, 5) to (4, 6).
    Texture::Region painted{texture.size, {}};
    BlendInputs inputs{.original = texture.clearColor.ToVec4()};
    for (std::size_t triangle = 0; triangle < texture.table->TriangleCount(); ++triangle) {
        const Vec3 a = offsets[indices[triangle * 3]];
        const Vec3 b = offsets[indices[triangle * 3 + 1]];
        const Vec3 c = offsets[indices[triangle * 3 + 2]];
        if (!ComesWithinOne(a, b, c)) continue;

        for (const SurfaceTable::Texel& texel : texture.table->TexelsOf(triangle)) {
            // The shares are those of b and c, and a has the rest: 0.25 and 0.25 leave it 0.5.
            const Vec3 offset = a + (b - a) * texel.shares.x + (c - a) * texel.shares.y;
            if (glm::dot(offset, offset) >= 1) continue;
            const IVec2 at = texel.at;
            const Vec4 shape = stroke.shape(offset);
            inputs.old = ToChannels(bitmap.At(at.x, at.y));
            // The shape's colour tints the paint, while its alpha goes into the strength alone.
            inputs.paint = stroke.color * Vec4(Vec3(shape), 1);
            inputs.strength = stroke.opacity * shape.a;
            if (before) inputs.nearby = ReadNearby(*before, at, stroke.blendMode, inputs.paint);
            // Unlike in Mix, a channel's weight works by degrees here: 0.5 goes half way to the
            // blended value.
            bitmap.At(at.x, at.y) = ToTexel(glm::mix(inputs.old, Blend(stroke.blendMode, inputs), stroke.channels));
            painted = {glm::min(painted.min, at), glm::max(painted.max, at + 1)};
        }
    }
    // A channel of no weight keeps its texels exactly.
    if (!painted.IsEmpty()) texture.Edit(painted, stroke.channels);
}

}  // namespace tallowin
