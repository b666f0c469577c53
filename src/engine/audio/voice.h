// One playing of one clip on the sound device, from a buffer of the whole clip or streamed through a ring of them.
#pragma once

#include <AL/al.h>

#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/vorbis_decoder.h"

namespace tallowin {

// The whole clip in a new buffer, which the caller deletes.
ALuint DecodeToBuffer(const AudioClip& clip);

class Voice {
public:
    // A new voice waits for Play.
    Voice(ALuint wholeClip, bool loop);
    Voice(const AudioClip& streamedClip, bool loop);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    // Has no effect once the voice is fading out.
    void Adjust(float newVolume, float pitch);
    void Play();
    void Pause();
    // A sound cut off in mid-wave clicks, so a voice is never simply stopped.
    void FadeOut();

    // Whether it soon ends by itself.
    bool IsBrief() const { return !loop && !stream; }
    // Feeds the stream and the fade. False once there is nothing more to hear.
    bool Update(float seconds);

private:
    explicit Voice(bool loop);

    ALint Query(ALenum property) const;
    void QueueNextChunk(ALuint buffer);
    void Refill();

    bool loop;
    ALuint source = 0;
    std::optional<VorbisDecoder> stream;
    std::vector<ALuint> chunks;
    float volume = 1;
    // The share of the volume that a fade has left.
    std::optional<float> fade;
};

}  // namespace tallowin
