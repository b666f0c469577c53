/*
 * Shows the aim's dot with its object and, every frame, opens or closes the ring according to what
 * InteractionSystem has in focus.
 */
#include "game/interaction/aim_marker.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "game/interaction/interactable.h"
#include "game/interaction/interaction_system.h"

namespace tallowin {
namespace {

constexpr float kRingOpenTime = 0.12f;

}  // namespace

void AimMarker::OnDisabled() {
    // The view may already be gone when the object is disabled.
    if (view) view->Hide();
}

void AimMarker::FrameTick() {
    const Interactable* focused = InteractionSystem::Instance().Focused();
    const float way = focused && focused->ReadyForInteraction ? 1 : -1;
    // Moves by the share of 0.12 s that has passed: a frame of 0.03 s adds or takes 0.25, so the
    // ring opens in four. Unscaled time keeps it moving when the game's time is slowed or stopped.
    openness = std::clamp(openness + way * Time::UnscaledDelta() / kRingOpenTime, 0.0f, 1.0f);
    ring->flourish = {.scale = openness, .alpha = openness};
}

}  // namespace tallowin
