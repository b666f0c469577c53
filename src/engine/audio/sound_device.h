// The open sound device and everything that is sounding on it. It only follows orders: nothing in the game ever
// depends on its state.
#pragma once

#include <AL/alc.h>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/voice.h"

namespace tallowin {

class SoundDevice {
public:
    // Tells apart those who play. Each has one current voice, and may have earlier ones still ringing out.
    using Channel = std::uint64_t;

    // Null when the machine has no device that works.
    static std::unique_ptr<SoundDevice> Open();
    ~SoundDevice();

    void Play(Channel channel, const AudioClip& clip, bool loop, float volume, float pitch);
    void Adjust(Channel channel, float volume, float pitch);
    void Stop(Channel channel);
    void Pause(Channel channel);
    void Resume(Channel channel);

    // Halts the mixer itself, with every voice where it is.
    void SetSuspended(bool suspended);
    void Update(float seconds);

private:
    struct Sounding {
        Channel channel;
        std::unique_ptr<Voice> voice;
    };

    SoundDevice(ALCdevice* device, ALCcontext* context) : device(device), context(context) {}

    std::unique_ptr<Voice> MakeVoice(const AudioClip& clip, bool loop);
    void MakeRoomOn(Channel channel);
    // Newest first.
    std::vector<Voice*> VoicesOn(Channel channel) const;

    ALCdevice* device;
    ALCcontext* context;
    std::map<std::string, ALuint> decodedEffects;
    std::list<Sounding> sounding;  // Newest first.
};

}  // namespace tallowin
