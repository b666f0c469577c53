/*
 * Runs the animators and limbs in the order of their serials, under which they enter the two maps
 * when enabled. Tick undoes the limbs' last bends, advances the animators and bends the limbs
 * again on what they leave. CatchUp undoes and bends once more, but only when an animator marked
 * unseen has come into view.
 */
#include "engine/animation/animations.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "engine/animation/animation_sight.h"
#include "engine/animation/animator.h"
#include "engine/animation/two_bone_ik.h"
#include "engine/render/frame/vantage.h"
#include "engine/scene/time.h"

namespace tallowin {

void Animations::Tick() {
    // Backwards, because a limb solved later may have saved rotations that an earlier one had
    // already bent.
    for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) limb->second->Restore();

    const std::optional<AnimationSight> sight = AnimationSight::OfMainCamera();
    judgedFrom = sight ? std::optional(sight->WorldToClip()) : std::nullopt;
    // Looks the next one up afresh, since a clip's end may switch animators on or off.
    for (auto next = animators.begin(); next != animators.end();) {
        // The serial is copied, since Advance can raise ClipFinished and this entry may go: if 5
        // leaves 3, 5 and 8, the search still finds 8.
        const auto [serial, animator] = *next;
        animator->Advance(Time::Delta(), sight);
        next = animators.upper_bound(serial);
    }

    for (const auto& [serial, limb] : limbs) limb->Solve();
}

void Animations::CatchUp() {
    const auto waiting = [](const Animator* animator) { return animator->unseen; };
    if (std::ranges::none_of(animators, [&](const auto& entry) { return waiting(entry.second); })) return;
    const Camera* camera = Camera::Main();
    if (camera && judgedFrom == Vantage::Of(*camera).worldToClip) return;
    const std::optional<AnimationSight> sight = AnimationSight::OfMainCamera();

    std::vector<Animator*> late;
    for (const auto& [serial, animator] : animators) {
        if (waiting(animator) && (!sight || animator->DistanceInSight(*sight))) late.push_back(animator);
    }
    if (late.empty()) return;
    // The limbs bend again on top of the new poses.
    for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) limb->second->Restore();
    for (Animator* animator : late) animator->Pose();
    for (const auto& [serial, limb] : limbs) limb->Solve();
}

}  // namespace tallowin
