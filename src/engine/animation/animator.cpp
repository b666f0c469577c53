#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/animations.h"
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

void Animator::OnEnabled() {
    Animations::Get().animators.emplace(Serial(), this);
}

void Animator::OnDisabled() {
    Animations::Get().animators.erase(Serial());
}

void Animator::Advance(float seconds) {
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
    Pose();

    const Layer top = layers.back();
    if (top.finished && top.Weight() == 1) Stop();
    if (top.finished && wasPlaying) ClipFinished.Raise(top.playback->clip->name);
}

void Animator::Pose() {
    std::vector<NodePose> pose = startPose;
    std::vector<NodePose> sampled;
    for (const Layer& layer : layers) {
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
