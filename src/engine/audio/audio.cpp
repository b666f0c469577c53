/*
 * Keeps a clock of real time less the time spent suspended, and passes ticks and suspension on to
 * the device once one is open.
 */
#include "engine/audio/audio.h"

#include <utility>

#include "engine/audio/sound_device.h"
#include "engine/scene/time.h"
#include "platform/log.h"

namespace tallowin {

Audio::Audio(const std::filesystem::path& assetFolder, bool audible)
    : folder(assetFolder / "sounds"), wantsDevice(audible) {}

Audio::~Audio() = default;

const AudioClip& Audio::Clip(const std::string& name) {
    // The clip is built only for a new name. If that throws, nothing is stored. References stay
    // valid as the map grows.
    return clips.try_emplace(name, folder / (name + ".ogg")).first->second;
}

double Audio::Now() const {
    // Suspended at 10 and resumed at 15, the clock stands at 10 meanwhile and reads 15 when real
    // time is 20.
    return suspendedAt.value_or(Time::RealNow()) - timeSuspended;
}

void Audio::Tick() {
    if (device) device->Update(Time::UnscaledDelta());
}

void Audio::SetSuspended(bool suspended) {
    // A repeated suspend would otherwise move the start and lose the time already suspended.
    if (suspended == suspendedAt.has_value()) return;
    if (suspended) {
        suspendedAt = Time::RealNow();
    } else {
        timeSuspended += Time::RealNow() - *suspendedAt;
        suspendedAt.reset();
    }
    if (device) device->SetSuspended(suspended);
}

void Audio::OpenDeviceIfWanted() {
    // Clears the wish before opening, so a failure is not retried.
    if (!std::exchange(wantsDevice, false)) return;
    device = SoundDevice::Open();
    if (!device) {
        Log::Info("no sound device; playing in silence");
    } else if (suspendedAt) {
        // SetSuspended had no device to tell at the time.
        device->SetSuspended(true);
    }
}

}  // namespace tallowin
