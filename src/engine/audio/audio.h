// The clips, the clock that sound runs on, and the sound device if there is one. The game behaves the same without.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/event.h"
#include "platform/service.h"

namespace tallowin {

class SoundDevice;

class Audio : public Service<Audio> {
public:
    Audio(const std::filesystem::path& assetFolder, bool audible);
    ~Audio();

    // sounds/NAME.ogg, loaded once. Throws FatalError for a missing or damaged file, device or no device.
    const AudioClip& Clip(const std::string& name);

    // Real seconds spent in focus. The time scale does not slow sound down.
    double Now() const;

    // A source has started a clip, whether or not it can be heard.
    Event<const AudioClip&> Played;

    // The rest is for the frame loop.
    void Tick();
    void SetSuspended(bool suspended);

private:
    friend class AudioSource;

    // Opening takes a while, so it waits for the first sound and is tried only once.
    void OpenDeviceIfWanted();

    std::filesystem::path folder;
    bool wantsDevice;
    std::map<std::string, AudioClip> clips;
    std::unique_ptr<SoundDevice> device;
    std::optional<double> suspendedAt;
    double timeSuspended = 0;
};

}  // namespace tallowin
