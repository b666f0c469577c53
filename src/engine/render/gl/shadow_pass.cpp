#include "engine/render/gl/shadow_pass.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <limits>

#include "engine/render/quality.h"

namespace tallowin {
namespace {

// The map covers at least this much round the scenery's middle, so that there is room for what moves, and at most
// this much, so that it stays sharp.
const Vec3 kLeastCover{48, 24, 48};
const Vec3 kMostCover{100, 80, 100};
// A sun nearer the horizon than this sine would stretch shadows off the map.
constexpr float kLowestSun = 0.15f;
// Moving things farther away cast no shadow: it would be a few pixels, for all their triangles over again.
constexpr float kMovingShadowDistance = 32;
// Room for the patches of about a hundred people.
const IVec2 kAsideSize{1024, 768};
constexpr float kSlopeBias = 1.5f;
constexpr float kDepthBias = 8;
// A texel of the map is a few centimetres wide, coarser than anything that a far look leaves out, so a shadow is
// drawn from the far look however near its caster is.
constexpr float kFarLookDistance = std::numeric_limits<float>::infinity();

// Slides every point along the sunbeams to the ground, and keeps its height as y.
Mat4 AlongSunbeams(Vec3 toSun) {
    Mat4 shear(1);
    shear[1] = {-toSun.x / toSun.y, 1, -toSun.z / toSun.y, 0};
    return shear;
}

// The box round a thing and the shadow that it throws on the ground it stands on.
Bounds WithShadow(Bounds bounds, Vec3 toSun) {
    const Vec3 throwOff = -Flat(toSun) / toSun.y * std::max(bounds.max.y, bounds.Size().y);
    bounds.Add(Bounds{bounds.min + throwOff, bounds.max + throwOff});
    bounds.min.y = std::min(bounds.min.y, 0.0f);
    return bounds;
}

IVec2 TexelAt(Vec2 onMap) {
    return glm::clamp(onMap * float{ShadowMap::kSize}, 0.0f, ShadowMap::kSize - 1.0f);
}

void CopyDepth(const RenderTarget& source, IVec2 from, const RenderTarget& target, IVec2 to, IVec2 size) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.Framebuffer());
    glBlitFramebuffer(from.x, from.y, from.x + size.x, from.y + size.y, to.x, to.y, to.x + size.x, to.y + size.y,
                      GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

void ShadowPass::Update(const Vantage& view, const Visibility& visibility, const Lighting& lighting) {
    active = Quality::Get().HasShadows() && lighting.sunlight != Vec3{} && lighting.toSun.y > kLowestSun;
    if (!Quality::Get().HasShadows()) {
        map.reset();
        aside.reset();
    }
    if (!active) return;

    std::vector<const MeshRenderer*> still;
    std::vector<const MeshRenderer*> moving;
    Roll roll;
    for (const MeshRenderer& renderer : RenderScene::Get().meshes) {
        if (!renderer.castsShadow || !view.Shows(renderer)) continue;
        const Bounds bounds = renderer.WorldBounds();
        if (bounds.IsEmpty() || visibility.IsIndoors(bounds)) continue;
        if (renderer.isStatic) {
            still.push_back(&renderer);
            roll.emplace_back(renderer.Serial(), renderer.Revision());
            continue;
        }
        const float reach = renderer.simplifyDistance > 0 ? renderer.simplifyDistance : kMovingShadowDistance;
        if (view.DistanceTo(bounds) <= reach && visibility.Sees(WithShadow(bounds, lighting.toSun))) {
            moving.push_back(&renderer);
        }
    }

    if (!map || roll != keptRoll || lighting.toSun != keptToSun) {
        keptRoll = std::move(roll);
        keptToSun = lighting.toSun;
        DrawKept(still, lighting.toSun);
    }
    std::ranges::stable_sort(moving, {}, [&](auto* caster) { return view.DistanceTo(caster->WorldBounds()); });
    DrawMoving(moving);
}

void ShadowPass::DrawKept(std::span<const MeshRenderer* const> casters, Vec3 toSun) {
    if (!map) {
        map.emplace();
        aside.emplace(kAsideSize, RenderTarget::Kind::ShadowDepth);
    }

    const Mat4 shear = AlongSunbeams(toSun);
    Bounds cover;
    for (const MeshRenderer* caster : casters) cover.Add(caster->WorldBounds().Transformed(shear));
    if (cover.IsEmpty()) cover.Add(Vec3{});
    const Vec3 size = glm::clamp(cover.Size(), kLeastCover, kMostCover);
    // Seen from above: x to the right, z upwards, and depth growing downwards.
    const Mat4 fromAbove{{1 / size.x, 0, 0, 0}, {0, 0, -1 / size.y, 0}, {0, 1 / size.z, 0, 0}, {0.5f, 0.5f, 0.5f, 1}};
    map->worldToMap = glm::translate(fromAbove, -cover.Centre()) * shear;
    map->texelSize = std::max(size.x, size.z) / ShadowMap::kSize;

    patches.clear();
    map->depth.Bind();
    ClearDepth();
    DrawCasters(casters);
}

void ShadowPass::DrawMoving(std::span<const MeshRenderer* const> casters) {
    for (const Patch& patch : patches) CopyDepth(*aside, patch.aside, map->depth, patch.onMap, patch.size);
    patches.clear();

    std::vector<const MeshRenderer*> fitting;
    IVec2 next;
    int rowTop = 0;
    for (const MeshRenderer* caster : casters) {
        const Bounds onMap = caster->WorldBounds().Transformed(map->worldToMap);
        const IVec2 corner = TexelAt(onMap.min);
        const IVec2 size = TexelAt(onMap.max) + 1 - corner;
        if (next.x + size.x > kAsideSize.x) next = {0, rowTop};
        if (glm::any(glm::greaterThan(next + size, kAsideSize))) continue;

        CopyDepth(map->depth, corner, *aside, next, size);
        patches.push_back({corner, next, size});
        fitting.push_back(caster);
        next.x += size.x;
        rowTop = std::max(rowTop, next.y + size.y);
    }
    DrawCasters(fitting);
}

void ShadowPass::DrawCasters(std::span<const MeshRenderer* const> casters) {
    DrawList list;
    for (const MeshRenderer* caster : casters) list.Add(MeshDraw::Of(*caster, kFarLookDistance));

    map->depth.Bind();
    kSolid.Apply();
    // The rim stays clear, since everything beyond the map reads it.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, ShadowMap::kSize - 2, ShadowMap::kSize - 2);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kSlopeBias, kDepthBias);
    const Mat4 mapToClip = glm::scale(glm::translate(Mat4(1), Vec3(-1)), Vec3(2));
    meshes.DrawShapes(list.opaque, mapToClip * map->worldToMap);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace tallowin
