// Plays a model's clips on its nodes, cross-fading from one to the next. While it plays nothing, or is disabled, the
// nodes keep their pose and are free to be tweened. The clips run on whatever the camera sees, but a model that it does
// not show waits for its pose until it comes into view (see AnimationSight).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/event.h"
#include "engine/scene/scene_object.h"

namespace tallowin {

class AnimationSight;
class MeshRenderer;

class Animator : public Component {
public:
    // How this animator plays one clip. One that does not loop holds its last pose.
    struct Playback {
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1;
        bool loop = true;
    };

    // The nodes' present pose is their rest pose.
    Animator(const std::vector<std::shared_ptr<const AnimationClip>>& clips, std::vector<Ref<SceneObject>> nodes);

    const std::vector<Playback>& Clips() const { return playbacks; }
    // Throws FatalError when the model has no such clip.
    Playback& Clip(std::string_view name);

    // Both leave a clip that is already playing to play on.
    void Play(std::string_view name) { CrossFade(name, 0); }
    void CrossFade(std::string_view name, float fadeTime);
    // The nodes hold the pose of the moment, also one that was still waiting to be shown.
    void Stop();

    bool IsPlaying() const { return !layers.empty() && !layers.back().finished; }
    bool IsPlaying(std::string_view name) const { return IsPlaying() && layers.back().playback->clip->name == name; }

    // Whether the nodes took this frame's pose, which whatever adjusts them afterwards builds on.
    bool IsPosedThisFrame() const;

    Event<std::string_view> ClipStarted;
    // Raised for a clip that does not loop, when it reaches its end as the one played last.
    Event<std::string_view> ClipFinished;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Animations;

    // A clip being played over the ones before it.
    struct Layer {
        const Playback* playback = nullptr;
        float fadeTime = 0;
        float age = 0;
        float time = 0;
        bool finished = false;

        float Weight() const { return age < fadeTime ? age / fadeTime : 1; }
    };

    void Advance(float seconds, const std::optional<AnimationSight>& sight);
    bool IsDueForPose(const std::optional<AnimationSight>& sight);
    // To the nearest of its renderers that the camera shows; none when it shows none.
    std::optional<float> DistanceInSight(const AnimationSight& sight) const;
    void Pose();
    std::vector<NodePose> ReadPose() const;

    std::vector<Playback> playbacks;
    std::vector<Ref<SceneObject>> nodes;
    std::vector<NodePose> restPose;
    // What the first layer fades in from.
    std::vector<NodePose> startPose;
    std::vector<Layer> layers;
    // What shows the nodes, and so tells whether the camera can see them.
    std::vector<Ref<MeshRenderer>> renderers;
    // The clips have moved on since the nodes were last posed.
    bool poseBehind = false;
    // This frame's pose waits because no camera shows the model.
    bool unseen = false;
    // Frames apart that it is posed, as it was seen at the last judging.
    int poseEvery = 1;
    std::int64_t posedFrame = -1;
    // Kept from frame to frame, so that posing allocates nothing.
    std::vector<NodePose> pose;
    std::vector<NodePose> sampled;
};

}  // namespace tallowin
