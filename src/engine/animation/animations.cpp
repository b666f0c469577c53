#include "engine/animation/animations.h"

#include "engine/animation/animator.h"
#include "engine/animation/two_bone_ik.h"
#include "engine/scene/time.h"

namespace tallowin {

void Animations::Tick() {
    for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) limb->second->Restore();

    // Looks the next one up afresh, since a clip's end may switch animators on or off.
    for (auto next = animators.begin(); next != animators.end();) {
        const auto [serial, animator] = *next;
        animator->Advance(Time::Delta());
        next = animators.upper_bound(serial);
    }

    for (const auto& [serial, limb] : limbs) limb->Solve();
}

}  // namespace tallowin
