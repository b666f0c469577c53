#include "engine/render/frame/frame_builder.h"

#include <algorithm>
#include <utility>

#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/world_quads.h"

namespace tallowin {
namespace {

constexpr int kDotSize = 32;
// Lettering lower than this many pixels is only a flicker.
constexpr float kLeastQuadsHeight = 2.5f;
// Unlit things outdoors keep this much of their brightness at night.
constexpr float kNightBrightness = 0.8f;

// No sun reaches into a room, so what stands on its floor gets a soft patch of shade instead.
constexpr Color kContactShade = Color::Hex(0x1E1208, 0.42f);
// The furthest the shade reaches past the object's edge; things lower than 0.4 get half their
// height instead.
constexpr float kContactSoftness = 0.2f;
// The fade starts this far under the object's edge.
constexpr float kContactInset = 0.07f;
// Keeps the shade out of the floor's own plane.
constexpr float kContactLift = 0.012f;
// Serves as slack both ways: for a base sunk a little into the floor and for one a little above
// it.
constexpr float kFloorReach = 0.2f;
constexpr float kLargestFootprint = 5;
// Arms and hats are wider than the feet.
constexpr float kFigureFootprint = 0.6f;

std::shared_ptr<Texture> MakeSoftDot() {
    Bitmap bitmap(IVec2{kDotSize});
    for (int y = 0; y < kDotSize; ++y) {
        for (int x = 0; x < kDotSize; ++x) {
            // Dividing by the size less one puts the outermost pixels at a radius of 1 or more,
            // where alpha is 0, so the dot has no hard rim.
            const float radius = glm::length(Vec2(x, y) / (kDotSize - 1.0f) * 2.0f - 1.0f);
            bitmap.At(x, y) = Premultiplied(kWhite.WithAlpha(1 - glm::smoothstep(0.1f, 1.0f, radius)));
        }
    }
    return std::make_shared<Texture>(std::move(bitmap));
}

Color Dimmed(Color color, const Lighting& lighting) {
    // Black takes on the colour's own alpha, so night darkens a thing without changing how
    // transparent it is.
    return Mix(color, kBlack.WithAlpha(color.a), lighting.night * (1 - kNightBrightness));
}

void AddQuads(ViewContents& contents, const Vantage& view, const Visibility& visibility, const Lighting& lighting) {
    struct Seen {
        const WorldQuads* quads;
        float distance;
        bool indoors;
    };
    std::vector<Seen> seen;
    for (const WorldQuads& quads : RenderScene::Get().quads) {
        const SceneObject& object = quads.Object();
        // Quads show only from the side their object's forward axis points to; from behind or
        // edge-on they are left out.
        if (!view.Shows(quads) || glm::dot(object.Forward(), view.eye - object.Position()) <= 0) continue;
        const Bounds bounds = quads.WorldBounds();
        if (!visibility.Sees(bounds)) continue;
        const float height = quads.LocalBounds().Size().y * std::abs(object.Scale().y);
        const float distance = view.DistanceTo(bounds);
        // pixelSize times distance is what one pixel covers out there. With a pixelSize of 0.001
        // at distance 20 that is 0.02, so anything lower than 0.05 is dropped.
        if (height < kLeastQuadsHeight * view.pixelSize * distance) continue;
        seen.push_back({&quads, distance, visibility.IsIndoors(bounds)});
    }
    // Farthest first, so that nearer quads blend over those behind, as far as gathering by texture
    // keeps that order.
    std::ranges::stable_sort(seen, std::greater(), &Seen::distance);

    for (const Seen& each : seen) {
        FlatList& flats = each.quads->isLettering ? contents.lettering : contents.decals;
        const Mat4& matrix = each.quads->Object().Matrix();
        // A new stack for each object lets it reuse any batch so far; only quads of the same
        // object have to keep their coats in order.
        flats.StartStack();
        Color coatColor;
        for (const WorldQuad& quad : each.quads->Quads()) {
            // A letter and its outline may lie on different pages of glyphs. Within one colour the order does not show.
            if (std::exchange(coatColor, quad.color) != quad.color) flats.StartCoat();
            const Vec2 size = quad.rect.Size();
            // The corner has w = 1 and so moves with the object; the two edges have w = 0 and are
            // only turned and scaled.
            flats.AddQuad(matrix * Vec4(WorldQuads::ToObjectSpace(quad.rect.min), 1),
                          matrix * Vec4(WorldQuads::ToObjectSpace({size.x, 0}), 0),
                          matrix * Vec4(WorldQuads::ToObjectSpace({0, size.y}), 0), quad.sprite,
                          each.indoors ? quad.color : Dimmed(quad.color, lighting));
        }
    }
}

void AddLines(FlatList& flats, const Vantage& view, const Lighting& lighting) {
    for (const LineRenderer& line : RenderScene::Get().lines) {
        if (!view.Shows(line)) continue;
        const std::vector<Vec3>& points = line.points;
        // Both stretches that meet at a point share its edge, so bends leave no gap.
        const auto halfWidthAt = [&](std::size_t i) {
            // Inner points use the line from the point before to the point after, while the ends
            // use their single stretch. The cross product with the direction to the eye turns the
            // ribbon's flat side to the view.
            const Vec3 along = points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1];
            return Normalized(glm::cross(along, view.eye - points[i])) * line.width / 2.0f;
        };
        const Rgba color = Premultiplied(Dimmed(line.color, lighting));
        // Starting at 1 means that a line with fewer than two points draws nothing and never
        // reaches halfWidthAt.
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Vec3 from = halfWidthAt(i - 1);
            const Vec3 to = halfWidthAt(i);
            flats.AddPolygon(std::array<FlatVertex, 4>{{{points[i - 1] - from, {}, color},
                                                        {points[i - 1] + from, {}, color},
                                                        {points[i] + to, {}, color},
                                                        {points[i] - to, {}, color}}});
        }
    }
}

bool StandsOnRoomFloor(Vec3 base, const Lighting& lighting) {
    return std::ranges::any_of(lighting.rooms, [&](const Bounds& room) {
        // For a room whose floor is at 0, a base at -0.05 counts, since the raised point at 0.15
        // is inside. A base at 0.5 is in the room too, but not below 0.2, so it does not stand on
        // the floor.
        return room.Contains(base + kUp * kFloorReach) && base.y < room.min.y + kFloorReach;
    });
}

}  // namespace

FrameBuilder::FrameBuilder() : softDot(MakeSoftDot()) {}

ViewContents FrameBuilder::Build(const Vantage& view, const Visibility& visibility, const Lighting& lighting) {
    ViewContents contents;
    AddMeshes(contents, view, visibility, lighting);
    AddLines(contents.decals, view, lighting);
    AddQuads(contents, view, visibility, lighting);
    AddParticles(contents.particles, view, lighting);
    return contents;
}

void FrameBuilder::AddMeshes(ViewContents& contents, const Vantage& view, const Visibility& visibility,
                             const Lighting& lighting) {
    standIns.Begin();
    for (const MeshRenderer& renderer : RenderScene::Get().meshes) {
        if (!view.Shows(renderer)) continue;
        const Bounds bounds = renderer.WorldBounds();
        // Not yet a reason to skip: scenery is handed over even when unseen, along with this flag,
        // so the early exit must stay below that branch.
        const bool seen = visibility.Sees(bounds);
        if (SceneryBatches::Takes(renderer)) {
            // By the centre, so that a wide backdrop round the eye does not count as near.
            scenery.Add(renderer, seen, visibility.IsIndoors(bounds), glm::distance(view.eye, bounds.Centre()));
            if (seen && renderer.castsShadow) AddContactShadow(contents.decals, renderer, lighting);
            continue;
        }
        if (!seen) continue;

        const float distance = view.DistanceTo(bounds);
        const bool isFar = renderer.simplifyDistance > 0 && distance > renderer.simplifyDistance;
        // The first material speaks for the whole mesh, so there must be at least one.
        const bool isSolid = !renderer.Materials().front()->transparent;
        // By the centre, so that a wide backdrop round the eye does not count as near.
        const float centreDistance = glm::distance(view.eye, bounds.Centre());
        const bool indoors = visibility.IsIndoors(bounds);
        if (isFar && isSolid) {
            standIns.Add(renderer, view.eye, centreDistance, indoors);
            continue;
        }
        MeshDraw draw = MeshDraw::Of(renderer, distance);
        // Two distances are in play: the one to the bounds has already picked the mesh, and the
        // one to the centre is for sorting.
        draw.distance = centreDistance;
        draw.indoors = indoors;
        contents.meshes.Add(draw);
        if (renderer.castsShadow && isSolid) AddContactShadow(contents.decals, renderer, lighting);
    }
    // Both flushes must come before Sort, which orders only what is in the list by then.
    scenery.Flush(contents.meshes, lighting);
    standIns.Flush(contents.meshes);
    contents.meshes.Sort();
}

// The soft dot, cut in nine and stretched under the object's footprint.
void FrameBuilder::AddContactShadow(FlatList& decals, const MeshRenderer& renderer, const Lighting& lighting) const {
    const Mesh& mesh = *renderer.GetMesh();
    const SceneObject& object = renderer.Object();
    // The middle of the mesh's underside, in the world.
    const Vec3 base = object.ToWorld({mesh.bounds.Centre().x, mesh.bounds.min.y, mesh.bounds.Centre().z});
    // The absolute scale keeps the size positive for mirrored objects. Bone weights mark a figure.
    const Vec3 size = mesh.bounds.Size() * glm::abs(object.Scale()) * (mesh.boneWeights.empty() ? 1 : kFigureFootprint);
    // Allows a lean of up to about 26 degrees.
    const bool upright = object.Up().y > 0.9f;
    if (!upright || std::max(size.x, size.z) > kLargestFootprint || !StandsOnRoomFloor(base, lighting)) return;

    // A cube of side 1 gets an inner half width of 0.43 and an outer one of 0.7, so the shade is
    // full until just inside the edge at 0.5 and gone 0.2 beyond it. For things narrower than 0.14
    // the inner part shrinks to 0 instead of turning negative.
    const Vec3 inner = glm::max(size / 2.0f - kContactInset, 0.0f);
    const Vec3 outer = inner + kContactInset + std::min(kContactSoftness, size.y / 2);
    const std::array<float, 4> xs{-outer.x, -inner.x, inner.x, outer.x};
    const std::array<float, 4> zs{-outer.z, -inner.z, inner.z, outer.z};
    // The repeated 0.5 stretches the dot's centre over the middle strips, while the corner pieces
    // keep its round fade.
    const std::array<float, 4> uvs{0, 0.5f, 0.5f, 1};
    const Vec3 right = Flat(object.Right());
    const Vec3 forward = Flat(object.Forward());
    for (int z = 0; z < 3; ++z) {
        for (int x = 0; x < 3; ++x) {
            // The v values go in swapped, because AddQuad gives uv.max.y to the lower edge, which
            // here is the one at zs[z].
            decals.AddQuad(base + kUp * kContactLift + right * xs[x] + forward * zs[z], right * (xs[x + 1] - xs[x]),
                           forward * (zs[z + 1] - zs[z]), {softDot, {{uvs[x], uvs[z + 1]}, {uvs[x + 1], uvs[z]}}},
                           kContactShade);
        }
    }
}

void FrameBuilder::AddParticles(FlatList& flats, const Vantage& view, const Lighting& lighting) const {
    const Sprite dot{softDot};
    for (const ParticleSystem& system : RenderScene::Get().particles) {
        if (!view.Shows(system)) continue;
        for (const ParticleSystem::Particle& particle : system.Particles()) {
            // Runs from 0 at birth to 1 at the end of life, so the lifetime must not be 0. At age
            // 1 of 4, a size going from 2 to 4 is 2.5.
            const float share = particle.age / particle.lifetime;
            const float size = glm::mix(system.startSize, system.endSize, share);
            // Taking the edges from the view's rotation turns the quad to the camera, and stepping
            // back by half of both centres it on the particle.
            const Vec3 right = view.rotation * kRight * size;
            const Vec3 up = view.rotation * kUp * size;
            flats.AddQuad(particle.position - (right + up) / 2.0f, right, up, system.sprite ? system.sprite : dot,
                          Dimmed(Mix(system.startColor, system.endColor, share), lighting));
        }
    }
}

}  // namespace tallowin
