#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace tallowin {
namespace {

// Between neighbouring keys this cannot be told from a spherical blend, and is far cheaper.
Quat MixRotations(Quat from, Quat to, float share) {
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - share) + to * share);
}

// How many keys are at or before the time, as an upper bound would count them. Keys come at an even pace, as a clip is
// exported, so a guess from where the time falls between the first and the last is right or next to right, and only
// the last step or two is walked.
std::size_t KeysPassed(const std::vector<float>& times, float time) {
    const std::size_t count = times.size();
    if (!(time < times.back())) return count;
    if (time < times.front()) return 0;
    // Now there are two keys or more, and the time lies from the first up to the last.
    const float span = times.back() - times.front();
    const float guess = (time - times.front()) / span * static_cast<float>(count - 1);
    std::size_t key = std::min(static_cast<std::size_t>(std::max(guess, 0.0f)), count - 2);
    while (times[key] > time) --key;
    while (times[key + 1] <= time) ++key;
    return key + 1;
}

Quat ToQuat(Vec4 value) {
    return {value.w, value.x, value.y, value.z};
}

}  // namespace

NodePose Mix(const NodePose& from, const NodePose& to, float share) {
    return {glm::mix(from.position, to.position, share), MixRotations(from.rotation, to.rotation, share),
            glm::mix(from.scale, to.scale, share)};
}

void AnimationClip::Sample(float time, std::span<NodePose> pose) const {
    for (const Track& track : tracks) {
        const std::size_t passed = KeysPassed(track.times, time);
        const std::size_t from = passed > 0 ? passed - 1 : 0;
        const std::size_t to = std::min(passed, track.times.size() - 1);
        const bool held = from == to || track.stepped;
        const float share = held ? 0 : (time - track.times[from]) / (track.times[to] - track.times[from]);
        const Vec4 a = track.values[from], b = track.values[to];

        NodePose& node = pose[track.node];
        switch (track.property) {
            case Property::Position: node.position = a + (b - a) * share; break;
            case Property::Rotation: node.rotation = MixRotations(ToQuat(a), ToQuat(b), share); break;
            case Property::Scale: node.scale = a + (b - a) * share; break;
        }
    }
}

}  // namespace tallowin
