/*
 * Derives scale and size from the window at each call and stores neither, so a resize has only the
 * widget tree to invalidate.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/screen.h"
#include "engine/ui/ui.h"

namespace tallowin {

float Canvas::PixelsPerUnit() {
    // A window of 1920 by 1080 gives min(2, 1.5) = 1.5, and so measures 1280 by 720 units.
    const Vec2 fit = Vec2(Screen::Size()) / Vec2(kMinWidth, kHeight);
    return std::min(fit.x, fit.y);
}

Vec2 Canvas::SizeInUnits() {
    return {std::clamp(WindowInUnits().x, kMinWidth, kMaxWidth), kHeight};
}

Vec2 Canvas::WindowInUnits() {
    return Vec2(Screen::Size()) / PixelsPerUnit();
}

Placement Canvas::OnScreen() {
    const float scale = PixelsPerUnit();
    return {Vec2(Screen::Size()) * 0.5f, {scale, 0}, {0, scale}};
}

void Canvas::OnCreated() {
    root = Widget::Of(*this);
    Screen::Get().Resized.Subscribe(*this, [this] { root->InvalidateAllBelow(); });
}

void Canvas::OnEnabled() {
    Ui::Get().Add(*this);
}

void Canvas::OnDisabled() {
    Ui::Get().Remove(*this);
}

}  // namespace tallowin
