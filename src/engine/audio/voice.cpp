#include "engine/audio/voice.h"

#include <AL/alext.h>

#include <algorithm>
#include <array>

namespace tallowin {
namespace {

// About a second of music is queued ahead, so a long frame does not starve it.
constexpr std::size_t kChunkFrames = 4096;
constexpr int kChunkCount = 12;
constexpr float kFadeTime = 0.06f;

void Upload(ALuint buffer, std::span<const std::int16_t> samples, int sampleRate) {
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()), sampleRate);
}

}  // namespace

ALuint DecodeToBuffer(const AudioClip& clip) {
    VorbisDecoder decoder(clip.Encoded());
    std::vector<std::int16_t> samples(decoder.CountFrames() * VorbisDecoder::kChannels);
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    Upload(buffer, decoder.Read(samples, /*loop=*/false), decoder.SampleRate());
    return buffer;
}

Voice::Voice(bool loop) : loop(loop) {
    alGenSources(1, &source);
    // The clips are mixed already: left goes left and right goes right, with no virtual speakers between.
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::Voice(ALuint wholeClip, bool loop) : Voice(loop) {
    alSourcei(source, AL_BUFFER, static_cast<ALint>(wholeClip));
    alSourcei(source, AL_LOOPING, loop);
}

Voice::Voice(const AudioClip& streamedClip, bool loop) : Voice(loop) {
    stream.emplace(streamedClip.Encoded());
    chunks.resize(kChunkCount);
    alGenBuffers(kChunkCount, chunks.data());
    for (const ALuint chunk : chunks) QueueNextChunk(chunk);
}

Voice::~Voice() {
    alDeleteSources(1, &source);
    if (stream) alDeleteBuffers(kChunkCount, chunks.data());
}

void Voice::Adjust(float newVolume, float pitch) {
    if (fade) return;
    volume = newVolume;
    alSourcef(source, AL_GAIN, volume);
    alSourcef(source, AL_PITCH, pitch);
}

void Voice::Play() {
    const ALint state = Query(AL_SOURCE_STATE);
    if (!fade && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source);
}

void Voice::Pause() {
    alSourcePause(source);
}

void Voice::FadeOut() {
    if (!fade) fade = 1;
}

bool Voice::Update(float seconds) {
    if (fade) {
        // The mixer gets one more frame to reach the silence that it was last given.
        if (*fade == 0) return false;
        fade = std::max(*fade - seconds / kFadeTime, 0.0f);
        alSourcef(source, AL_GAIN, volume * *fade);
    }
    if (stream) Refill();
    return Query(AL_SOURCE_STATE) != AL_STOPPED;
}

ALint Voice::Query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

void Voice::QueueNextChunk(ALuint buffer) {
    std::array<std::int16_t, kChunkFrames * VorbisDecoder::kChannels> space;
    const auto samples = stream->Read(space, loop);
    if (samples.empty()) return;
    Upload(buffer, samples, stream->SampleRate());
    alSourceQueueBuffers(source, 1, &buffer);
}

void Voice::Refill() {
    for (ALint played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint chunk = 0;
        alSourceUnqueueBuffers(source, 1, &chunk);
        QueueNextChunk(chunk);
    }
    // A stall longer than the whole queue has stopped the source.
    if (Query(AL_SOURCE_STATE) == AL_STOPPED && Query(AL_BUFFERS_QUEUED) > 0) alSourcePlay(source);
}

}  // namespace tallowin
