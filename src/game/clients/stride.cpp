#include "game/clients/stride.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace tallowin {
namespace {

// Metres a second that the clip covers at its own pace.
constexpr float kWalkClipSpeed = 1.3f;
// Someone who is held up shuffles rather than freezing in mid-step.
constexpr float kSlowestWalkPace = 0.25f;

}  // namespace

void Stride::OnFirstFrame() {
    walk = &animator->Clip("walk");
}

void Stride::FrameTick() {
    walk->speed = std::max(kSlowestWalkPace, glm::length(agent->Velocity()) / kWalkClipSpeed);
}

}  // namespace tallowin
