/*
 * Keeps a list of voices, each tagged with its channel, and carries out an order by passing it to
 * every voice on that channel. Play adds to the list; only Update and the destructor take voices
 * out, so a stopped one stays until its fade is done. Update has to be called regularly, since it
 * moves the fades on and refills the streams.
 */
#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "platform/muted_console.h"

namespace tallowin {
namespace {

// More than this many at once would only pile up into a din.
constexpr int kMostRingingOut = 3;

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    const MutedConsole muted;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        // No SoundDevice owns the device yet, so it is closed by hand.
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::unique_ptr<SoundDevice>(new SoundDevice(device, context));
}

SoundDevice::~SoundDevice() {
    // The voices go first, because OpenAL refuses to delete a buffer that a source still uses.
    // Both deletions need the context to be current, so it is let go only afterwards.
    sounding.clear();
    for (const auto& [name, buffer] : decodedEffects) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void SoundDevice::Play(Channel channel, const AudioClip& clip, bool loop, float volume, float pitch) {
    MakeRoomOn(channel);
    std::unique_ptr<Voice> voice = MakeVoice(clip, loop);
    voice->Adjust(volume, pitch);
    voice->Play();
    sounding.push_front({channel, std::move(voice)});
}

void SoundDevice::Adjust(Channel channel, float volume, float pitch) {
    for (Voice* voice : VoicesOn(channel)) voice->Adjust(volume, pitch);
}

void SoundDevice::Stop(Channel channel) {
    for (Voice* voice : VoicesOn(channel)) voice->FadeOut();
}

void SoundDevice::Pause(Channel channel) {
    for (Voice* voice : VoicesOn(channel)) voice->Pause();
}

void SoundDevice::Resume(Channel channel) {
    for (Voice* voice : VoicesOn(channel)) voice->Play();
}

void SoundDevice::SetSuspended(bool suspended) {
    const MutedConsole muted;
    if (suspended) {
        alcDevicePauseSOFT(device);
    } else {
        alcDeviceResumeSOFT(device);
    }
}

void SoundDevice::Update(float seconds) {
    // Removing an entry destroys its voice, and with it the OpenAL source.
    sounding.remove_if([seconds](const Sounding& each) { return !each.voice->Update(seconds); });
}

std::unique_ptr<Voice> SoundDevice::MakeVoice(const AudioClip& clip, bool loop) {
    if (clip.IsStreamed()) return std::make_unique<Voice>(clip, loop);
    // An effect is decoded when first played, then shared by name until the device closes. A
    // streamed clip gets a decoder for each playing instead.
    const auto [effect, isNew] = decodedEffects.try_emplace(clip.Name());
    if (isNew) effect->second = DecodeToBuffer(clip);
    return std::make_unique<Voice>(effect->second, loop);
}

void SoundDevice::MakeRoomOn(Channel channel) {
    int ringingOut = 0;
    for (Voice* voice : VoicesOn(channel)) {
        // Looped and streamed voices fade at once and are not counted. The list runs from the
        // newest, so of four brief voices the oldest fades, and the new one joins the three that
        // are left.
        if (!voice->IsBrief() || ++ringingOut > kMostRingingOut) voice->FadeOut();
    }
}

// The pointers hold only until the list next drops a voice, so they are not to be kept.
std::vector<Voice*> SoundDevice::VoicesOn(Channel channel) const {
    std::vector<Voice*> voices;
    for (const Sounding& each : sounding) {
        if (each.channel == channel) voices.push_back(each.voice.get());
    }
    return voices;
}

}  // namespace tallowin
