/*
 * Lays a narrower gold ring over a dark track and lets a ProgressBar drive its radial fill.
 */
#include "game/hud/hold_control.h"

#include "game/hud/hud_parts.h"

namespace tallowin {
namespace {

constexpr float kRingSize = 112;
constexpr float kTrackWidth = 20;
constexpr float kTrackRim = 4;
constexpr Color kTrackColor = Theme::kInk.WithAlpha(0.6f);

// The inset comes off both edges: the track is 112 across and 20 thick, the fill, inset by 4, is
// 104 across and 12 thick.
Image& AddRing(UiParent parent, std::string name, Color color, float inset) {
    Image& ring = AddElement<Image>(parent, std::move(name)).Size(kRingSize - 2 * inset);
    ring.color = color;
    ring.radius = Theme::kRound;
    ring.ringWidth = kTrackWidth - 2 * inset;
    return ring;
}

}  // namespace

void HoldControl::StartHold() {
    // Emptied before it shows, so the last hold's fill is not seen.
    UpdateVal(0);
    Object().Get<View>().Show();
}

HoldControl& BuildHoldControl(UiParent parent) {
    View& view = AddFittedView(parent, "hold_control", Transition::Pop).Anchor(kCentre);
    AddRing(view, "track", kTrackColor, 0);
    Image& fill = AddRing(view, "fill", Theme::kGold, kTrackRim);
    fill.fillMethod = FillMethod::Radial;

    auto& control = view.Object().Add<HoldControl>();
    control.progress = ProgressBar::On(fill);
    return control;
}

}  // namespace tallowin
