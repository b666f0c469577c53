// Plays one clip at a time, at the same loudness wherever it stands. Its state comes from the clock alone, never from
// the sound device.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace tallowin {

class SoundDevice;

class AudioSource : public Component {
public:
    // Read by Play.
    const AudioClip* clip = nullptr;
    bool loop = false;
    // A change takes effect within the frame. A pitch of 2 is an octave up and twice as fast.
    float volume = 1;
    float pitch = 1;

    // From the start of the clip; an effect that was still playing rings out underneath. Does nothing while the
    // source is disabled or has no clip.
    void Play();
    void Stop();
    void Pause();
    // Only after Pause.
    void Resume();
    bool IsPlaying() const;

    void LateTick() override;
    void OnDisabled() override { Stop(); }

private:
    enum class State { Stopped, Playing, Paused };

    // Null when there is none, or nothing has been played yet.
    static SoundDevice* Device();

    double ClipTimeLeft() const;
    // Books the time played so far, and counts from now at the present pitch.
    void MarkTime();

    State state = State::Stopped;
    double markedAt = 0;
    double clipTimeLeftAtMark = 0;
    float pitchAtMark = 1;
};

}  // namespace tallowin
