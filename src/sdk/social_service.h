// The social service: it is told when the game is opened, within the limits of its data-use switches.
#pragma once

#include <functional>

#include "platform/service.h"

namespace tallowin {

class SocialService : public Service<SocialService> {
public:
    virtual ~SocialService() = default;

    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    // May come before Initialize.
    virtual void SetLimitAppEventUsage(bool value) = 0;
    // These two need an initialised service, and may throw.
    virtual void SetAdvertiserTrackingEnabled(bool value) = 0;
    virtual void SetAutoLogAppEventsEnabled(bool value) = 0;
};

}  // namespace tallowin
