/*
 * Turns drawing calls in a widget's own units into textured triangles in screen pixels. Rounded
 * shapes, borders and shadows take a corner picture from Shapes and go through DrawSliced; every
 * path ends in DrawQuad, which places the quad, trims it to the clip and the cuts, and appends it
 * to the last batch. UseTexture has to come before DrawQuad, as it provides that batch. `state`
 * supplies the placement, clip, alpha and greying in force at each call.
 */
#include "engine/ui/painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"

namespace tallowin {
namespace {

// Larger shapes are stretched from these, rather than filling the atlas.
constexpr int kLargestCorner = 200;
constexpr int kLargestIcon = 256;

// A greyed widget is pale as well as colourless, which tells it apart for any eye.
const Vec3 kLuminance{0.30f, 0.59f, 0.11f};
const Vec3 kPale{0.93f, 0.89f, 0.83f};
constexpr float kPaleShare = 0.42f;

Rgba Pack(Vec4 color) {
    // The cast truncates, so the added half rounds to the nearest; a full 255.5 still becomes 255.
    const Vec4 bytes = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    return {static_cast<std::uint8_t>(bytes.r), static_cast<std::uint8_t>(bytes.g), static_cast<std::uint8_t>(bytes.b),
            static_cast<std::uint8_t>(bytes.a)};
}

Vec2 PointInBand(const Sprite& shape, float share) {
    // A share of 0 lies kBand texels before the far corner of the shape's uv, and 1 lies on that
    // corner.
    return shape.uv.max - Shapes::kBand * (1 - share) / Vec2(shape.texture->Size());
}

}  // namespace

// Empties the overlay, so a second painter on the same one discards what the first drew.
Painter::Painter(Overlay& overlay, Shapes& shapes)
    : overlay(overlay), shapes(shapes), pixelsPerUnit(Canvas::PixelsPerUnit()), window{{}, Vec2(Screen::Size())} {
    state.clip = window;
    overlay.vertices.clear();
    overlay.indices.clear();
    overlay.batches.clear();
}

bool Painter::Sees(Rect area) const {
    return !IsEmpty(Intersection(state.placement.ToScreen(area), state.clip));
}

Vec2 Painter::Snap(Vec2 point) const {
    const Placement& placement = state.placement;
    const float distortion =
        glm::distance(placement.xAxis, Vec2(pixelsPerUnit, 0)) + glm::distance(placement.yAxis, Vec2(0, pixelsPerUnit));
    // Only an upright widget at the canvas's own scale is snapped; one that is turned or scaled
    // keeps its exact points.
    if (distortion > 1e-4f) return point;
    // Centred things often lie exactly halfway; the bias keeps rounding errors from sending their edges different ways.
    constexpr float kHalfAndABit = 0.51f;
    // At 1.5 pixels per unit and an origin of 0, the point 5 lies at pixel 7.5, goes to 8 and
    // comes back as 5.33.
    return (glm::floor(placement.ToScreen(point) + kHalfAndABit) - placement.origin) / pixelsPerUnit;
}

void Painter::DrawSprite(Rect area, const Sprite& sprite, Color color) {
    if (!sprite || color.a <= 0) return;
    UseTexture(sprite.texture);
    const Vec4 shade = Shade(color);
    DrawQuad(area, sprite.uv, shade, shade);
}

void Painter::DrawIcon(Rect area, Icon icon, Color color) {
    const int pixels = ToPixels(std::min(area.Size().x, area.Size().y));
    const Vec2 size(static_cast<float>(pixels) / pixelsPerUnit);
    const Vec2 corner = Snap(area.Centre() - size * 0.5f);
    // Only the picture is limited in size; the square it is stretched over keeps its full number
    // of pixels.
    DrawSprite({corner, corner + size}, shapes.Picture(icon, std::min(pixels, kLargestIcon)), color);
}

void Painter::DrawRounded(Rect area, float radius, Color top, Color bottom) {
    area = Snap(area);
    if (IsEmpty(area) || (top.a <= 0 && bottom.a <= 0)) return;
    if (radius > 0) {
        const int corner = CornerPixels(area, radius);
        // A corner of 300 pixels uses the disc of 200, stretched by DrawSliced, which gets the
        // true corner.
        DrawSliced(area, shapes.Disc(std::min(corner, kLargestCorner)), corner, Middle::Filled, top, bottom);
        return;
    }
    const Sprite& disc = shapes.Disc(Shapes::kBand);
    UseTexture(disc.texture);
    // Both uv corners are this one point inside the solid band, so a square-cornered patch has an
    // even colour and needs no picture of its own.
    const Vec2 solid = PointInBand(disc, 0.5f);
    DrawQuad(area, {solid, solid}, Shade(top), Shade(bottom));
}

void Painter::DrawBorder(Rect area, float radius, float thickness, Color color) {
    area = Snap(area);
    if (IsEmpty(area) || thickness <= 0 || color.a <= 0) return;
    // The corner is at least as large as the thickness, so that the ring's whole width fits into
    // the corner slices.
    const int corner = CornerPixels(area, std::max(radius, thickness));
    const int drawn = std::min(corner, kLargestCorner);
    // The thickness shrinks along with the picture: 10 pixels at a corner of 400 are drawn as 5 in
    // a ring of 200. The lower bound keeps a thin ring from rounding to nothing.
    const Sprite& ring = shapes.Ring(drawn, std::max(ToPixels(thickness) * drawn / corner, 1));
    DrawSliced(area, ring, corner, Middle::Hollow, color, color);
}

void Painter::DrawShadow(Rect area, float radius, float blur, Color color) {
    if (IsEmpty(area) || blur <= 0 || color.a <= 0) return;
    // Growing by half the blur puts the fade half outside and half inside the given rectangle.
    area = Snap(Grown(area, blur / 2));
    const int corner = CornerPixels(area, std::max(radius + blur / 2, blur));
    const int drawn = std::min(corner, kLargestCorner);
    const Sprite& glow = shapes.Glow(drawn, std::clamp(ToPixels(blur) * drawn / corner, 1, drawn));
    DrawSliced(area, glow, corner, Middle::Hollow, color, color);
}

void Painter::SetCuts(std::initializer_list<Cut> localCuts) {
    cuts.clear();
    for (const Cut& cut : localCuts) {
        // Cuts are turned into screen space here, so a later change of placement does not move
        // them.
        cuts.push_back({state.placement.ToScreen(cut.point), state.placement.Direction(cut.normal)});
    }
}

int Painter::ToPixels(float units) const {
    // Anything thinner than a pixel still gets one, which also keeps the divisions by a corner
    // size away from zero.
    return std::max(static_cast<int>(std::lround(units * pixelsPerUnit)), 1);
}

int Painter::CornerPixels(Rect area, float radius) const {
    const float shortSide = std::min(area.Size().x, area.Size().y);
    // Half the short side is the limit, so that opposite corners do not overlap: a side of 31
    // pixels allows 15. The radius is bounded before its conversion, so a huge one cannot overflow
    // the integer.
    return std::max(std::min(ToPixels(std::min(radius, shortSide)), ToPixels(shortSide) / 2), 1);
}

Vec4 Painter::Shade(Color color) const {
    Vec3 rgb = color.ToVec4();
    if (state.greyed) rgb = glm::mix(Vec3(glm::dot(rgb, kLuminance)), kPale, kPaleShare);
    // The colour comes out premultiplied: white at an alpha of 0.5 gives 0.5 in all four channels.
    return Vec4(rgb, 1) * (color.a * state.alpha);
}

// Cuts the area into three by three slices: corners keep their size, edges stretch one way and the
// middle both ways. A hollow shape leaves out the middle slice.
void Painter::DrawSliced(Rect area, const Sprite& shape, int corner, Middle middle, Color top, Color bottom) {
    UseTexture(shape.texture);
    const Vec2 inset = glm::min(Vec2(static_cast<float>(corner) / pixelsPerUnit), area.Size() * 0.5f);
    const float rim = Shapes::kRim / pixelsPerUnit;
    // The outer stops lie a rim beyond the area, leaving room for the part of the picture outside
    // the shape's edge.
    const std::array<Vec2, 4> stops{area.min - rim, area.min + inset, area.max - inset, area.max + rim};
    const Vec2 outer = shape.uv.min;
    const Vec2 inner = PointInBand(shape, 0);
    const Vec2 band = PointInBand(shape, 0.5f);
    // The picture holds one corner. The far side runs through the same uv backwards, which mirrors
    // it, and the middle stays on one point of the band.
    const std::array<Rect, 3> uvs{Rect{outer, inner}, Rect{band, band}, Rect{inner, outer}};
    const Vec4 low = Shade(bottom);
    const Vec4 high = Shade(top);
    // The gradient spans the full height, rims included, so neighbouring rows meet in the same
    // shade.
    const auto shadeAt = [&](float y) { return glm::mix(low, high, (y - stops[0].y) / (stops[3].y - stops[0].y)); };

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (middle == Middle::Hollow && row == 1 && column == 1) continue;
            const Rect slice{{stops[column].x, stops[row].y}, {stops[column + 1].x, stops[row + 1].y}};
            // The rows run upwards, and a texture downwards.
            const Rect uv{{uvs[column].min.x, uvs[row].max.y}, {uvs[column].max.x, uvs[row].min.y}};
            DrawQuad(slice, uv, shadeAt(slice.max.y), shadeAt(slice.min.y));
        }
    }
}

void Painter::DrawQuad(Rect area, Rect uv, Vec4 top, Vec4 bottom) {
    const Placement& placement = state.placement;
    const Rect bounds = placement.ToScreen(area);
    const Rect seen = Intersection(bounds, state.clip);
    if (IsEmpty(area) || IsEmpty(seen)) return;

    polygon = {{placement.ToScreen(area.min), {uv.min.x, uv.max.y}, bottom},
               {placement.ToScreen(Vec2(area.max.x, area.min.y)), uv.max, bottom},
               {placement.ToScreen(area.max), {uv.max.x, uv.min.y}, top},
               {placement.ToScreen(Vec2(area.min.x, area.max.y)), uv.min, top}};
    // A quad wholly inside the clip skips the four cuts, one for each side of the rectangle.
    if (seen != bounds) {
        CutPolygon({state.clip.min, {1, 0}});
        CutPolygon({state.clip.min, {0, 1}});
        CutPolygon({state.clip.max, {-1, 0}});
        CutPolygon({state.clip.max, {0, -1}});
    }
    for (const Cut& cut : cuts) CutPolygon(cut);
    if (polygon.size() < 3) return;

    const auto first = static_cast<std::uint32_t>(overlay.vertices.size());
    for (const Corner& each : polygon) overlay.vertices.push_back({each.position, each.uv, Pack(each.color)});
    // Cutting a convex polygon leaves it convex, so a fan from its first corner covers it: five
    // corners give the triangles 0 1 2, 0 2 3 and 0 3 4.
    for (std::uint32_t last = first + 2; last < overlay.vertices.size(); ++last) {
        overlay.indices.insert(overlay.indices.end(), {first, last - 1, last});
        overlay.batches.back().indexCount += 3;
    }
}

// Keeps the part of the polygon on the side the normal points to. It walks the edges in order,
// keeping corners on that side and adding one where an edge crosses the line.
void Painter::CutPolygon(const Cut& cut) {
    scratch.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        const float fromSide = glm::dot(from.position - cut.point, cut.normal);
        const float toSide = glm::dot(to.position - cut.point, cut.normal);
        if (fromSide >= 0) scratch.push_back(from);
        // Zero means that an end lies on the line; it is kept as a corner already, and a crossing
        // would duplicate it.
        if (fromSide * toSide >= 0) continue;
        // With sides of 3 and -1 the crossing lies 0.75 of the way along, and uv and colour are
        // mixed by the same share.
        const float share = fromSide / (fromSide - toSide);
        scratch.push_back({glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share),
                           glm::mix(from.color, to.color, share)});
    }
    polygon.swap(scratch);
}

void Painter::UseTexture(const std::shared_ptr<Texture>& texture) {
    std::vector<OverlayBatch>& batches = overlay.batches;
    // A batch whose quads were all clipped away is dropped, which may bring back one with the
    // wanted texture to continue.
    if (!batches.empty() && batches.back().texture != texture && batches.back().indexCount == 0) batches.pop_back();
    if (!batches.empty() && batches.back().texture == texture) return;
    // The batch starts at the present end of the indices, and DrawQuad raises its count with each
    // triangle.
    batches.push_back({texture, window, static_cast<std::uint32_t>(overlay.indices.size())});
}

}  // namespace tallowin
