#include "engine/animation/animator.h"

#include <algorithm>
#include <limits>

#include "engine/animation/animation_sight.h"
#include "engine/animation/animations.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "platform/fatal_error.h"

namespace tallowin {

Animator::Animator(const std::vector<std::shared_ptr<const AnimationClip>>& clips, std::vector<Ref<SceneObject>> nodes)
    : nodes(std::move(nodes)), restPose(ReadPose()) {
    for (const auto& clip : clips) playbacks.push_back({clip});
}

Animator::Playback& Animator::Clip(std::string_view name) {
    const auto found = std::ranges::find_if(playbacks, [&](const Playback& each) { return each.clip->name == name; });
    if (found == playbacks.end()) throw FatalError("'{}' has no clip named '{}'", Object().name, name);
    return *found;
}

void Animator::CrossFade(std::string_view name, float fadeTime) {
    if (IsPlaying(name)) return;
    const Playback& playback = Clip(name);
    if (layers.empty()) startPose = ReadPose();
    layers.push_back({&playback, fadeTime});
    ClipStarted.Raise(playback.clip->name);
}

void Animator::Stop() {
    if (poseBehind) Pose();
    layers.clear();
}

bool Animator::IsPosedThisFrame() const {
    return posedFrame == Time::Frame();
}

void Animator::OnEnabled() {
    // A skinned body's box has room for its swinging limbs, and so for whatever they carry.
    std::vector<MeshRenderer*> shown;
    for (SkinnedMeshRenderer* body : Object().FindAllInChildren<SkinnedMeshRenderer>()) shown.push_back(body);
    if (shown.empty()) shown = Object().FindAllInChildren<MeshRenderer>();
    renderers.assign(shown.begin(), shown.end());
    // Judged afresh, wherever it stood when it was switched off.
    poseEvery = 1;
    Animations::Get().animators.emplace(Serial(), this);
}

void Animator::OnDisabled() {
    Animations::Get().animators.erase(Serial());
}

void Animator::Advance(float seconds, const std::optional<AnimationSight>& sight) {
    unseen = false;
    if (layers.empty()) return;
    const bool wasPlaying = IsPlaying();
    for (Layer& layer : layers) {
        const Playback& playback = *layer.playback;
        const float length = playback.clip->length;
        layer.age += seconds;
        layer.time += seconds * playback.speed;
        if (playback.loop && length > 0) layer.time = Repeat(layer.time, length);
        layer.finished = !playback.loop && layer.time >= length;
    }
    while (layers.size() > 1 && layers[1].Weight() == 1) layers.erase(layers.begin());
    poseBehind = true;
    if (IsDueForPose(sight)) Pose();

    const Layer top = layers.back();
    if (top.finished && top.Weight() == 1) Stop();
    if (top.finished && wasPlaying) ClipFinished.Raise(top.playback->clip->name);
}

bool Animator::IsDueForPose(const std::optional<AnimationSight>& sight) {
    if (!sight) return true;
    // Far ones take turns, so that the work is spread over the frames. One that was far and seen waits out the frames
    // between unjudged: coming near or going out of sight can wait that long.
    const auto isOwnFrame = [this](int every) { return (Time::Frame() + Serial()) % every == 0; };
    if (poseEvery > 1 && !isOwnFrame(poseEvery)) return false;
    const std::optional<float> distance = DistanceInSight(*sight);
    unseen = !distance;
    if (unseen) {
        poseEvery = 1;
        return false;
    }
    poseEvery = *distance > AnimationSight::kQuarterRateDistance ? 4
                : *distance > AnimationSight::kHalfRateDistance  ? 2
                                                                 : 1;
    return isOwnFrame(poseEvery);
}

std::optional<float> Animator::DistanceInSight(const AnimationSight& sight) const {
    // With nothing to show it by, it is taken to be in view.
    if (renderers.empty()) return 0;
    // The parts of one model lie together, so they are judged as one.
    Bounds bounds;
    bool castsShadow = false;
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (!renderer) continue;
        bounds.Add(renderer->WorldBounds());
        castsShadow |= renderer->castsShadow;
    }
    if (!sight.Shows(bounds, castsShadow)) return std::nullopt;
    return sight.DistanceTo(bounds);
}

void Animator::Pose() {
    poseBehind = false;
    posedFrame = Time::Frame();
    // A layer of full weight hides all those before it.
    const auto hidden =
        std::ranges::find_if(layers.rbegin(), layers.rend(), [](const Layer& layer) { return layer.Weight() == 1; });
    const auto first = hidden == layers.rend() ? layers.begin() : std::prev(hidden.base());
    if (first == layers.begin() && (first == layers.end() || first->Weight() != 1)) pose = startPose;
    for (auto each = first; each != layers.end(); ++each) {
        const Layer& layer = *each;
        sampled = restPose;
        layer.playback->clip->Sample(layer.time, sampled);
        if (layer.Weight() == 1) {
            pose.swap(sampled);
        } else {
            for (std::size_t i = 0; i < pose.size(); ++i) pose[i] = Mix(pose[i], sampled[i], layer.Weight());
        }
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!nodes[i]) continue;
        nodes[i]->SetLocalPosition(pose[i].position);
        nodes[i]->SetLocalRotation(pose[i].rotation);
        nodes[i]->SetLocalScale(pose[i].scale);
    }
}

std::vector<NodePose> Animator::ReadPose() const {
    std::vector<NodePose> pose;
    for (const Ref<SceneObject>& node : nodes) {
        pose.push_back(node ? NodePose{node->LocalPosition(), node->LocalRotation(), node->LocalScale()} : NodePose{});
    }
    return pose;
}

}  // namespace tallowin
