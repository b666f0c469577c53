/*
 * Shapes a text in pixels at one large font size, then scales its quads to metres and hands them
 * to a WorldQuads component that the label adds and later destroys. A change only queues the label
 * with Text, and Refresh does the work afterwards. A new text or size drops the shaped result,
 * while a new colour keeps it and only tints the quads again.
 */
#include "engine/text/world_label.h"

#include <algorithm>
#include <utility>

#include "engine/render/world_quads.h"
#include "engine/text/text.h"

namespace tallowin {
namespace {

// The text is fitted in pixels, with this many to the largest font size.
constexpr float kFullSize = 128;
constexpr float kSmallestSize = 8;

}  // namespace

void WorldLabel::SetSize(Vec2 value) {
    if (std::exchange(size, value) != value) OnTextChanged();
}

void WorldLabel::OnCreated() {
    quads = Object().Add<WorldQuads>();
    quads->isLettering = true;
}

void WorldLabel::OnEnabled() {
    QueueRefresh();
}

void WorldLabel::OnDisabled() {
    shaped.reset();
    if (quads) quads->SetQuads({});
}

void WorldLabel::OnDestroyed() {
    if (quads && !quads->IsDestroyPending()) quads->DestroyComponent();
}

void WorldLabel::OnTextChanged() {
    shaped.reset();
    if (IsLive()) QueueRefresh();
}

void WorldLabel::OnColorChanged() {
    if (IsLive()) QueueRefresh();
}

void WorldLabel::QueueRefresh() {
    // However often the label changes, it stands in the queue once. Refresh lowers the flag before
    // its early returns, so a later change can queue it again.
    if (std::exchange(queued, true)) return;
    auto& queue = Text::Get().staleWorldLabels;
    // Without drawing the queue is never emptied; clear the dead out before it grows.
    if (queue.size() == queue.capacity()) std::erase(queue, nullptr);
    queue.emplace_back(this);
}

void WorldLabel::Refresh() {
    queued = false;
    if (!IsLive() || !quads) return;
    if (GetText().empty() || size.x <= 0 || size.y <= 0) {
        quads->SetQuads({});
        return;
    }

    const float tallestLine = lineHeight > 0 ? std::min(lineHeight, size.y) : size.y;
    // With size.y at 0.25 and no lineHeight, box.y comes to kFullSize * kLineHeightPerSize pixels,
    // the height of one line at the largest font size. Text that needs more lines has to shrink.
    const float metresPerPixel = tallestLine / (kFullSize * kLineHeightPerSize);
    const Vec2 box = size / metresPerPixel;
    if (!shaped) {
        TextStyle fitted = GetStyle();
        fitted.size = kFullSize;
        fitted.minSize = kSmallestSize;
        fitted.maxWidth = box.x;
        fitted.maxHeight = box.y;
        shaped = Text::Get().ShapeForWorld(GetText(), fitted, metresPerPixel);
    }

    const Vec2 corner = shaped->CornerIn({-box / 2.0f, box / 2.0f});
    std::vector<WorldQuad> placed;
    placed.reserve(shaped->quads.size());
    for (const TextQuad& quad : shaped->quads) {
        const Rect rect{(corner + quad.rect.min) * metresPerPixel, (corner + quad.rect.max) * metresPerPixel};
        placed.push_back({rect, quad.sprite, quad.Tint(GetColor())});
    }
    quads->SetQuads(std::move(placed));
}

}  // namespace tallowin
