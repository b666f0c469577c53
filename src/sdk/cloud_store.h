// Texts by key that follow the player from one device to another.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/event.h"
#include "platform/service.h"

namespace tallowin {

class CloudStore : public Service<CloudStore> {
public:
    virtual ~CloudStore() = default;

    // Whether the store has been set up on this device at all.
    virtual bool IsAvailable() const = 0;
    // Whether the way to it is open just now.
    virtual bool IsNetworkReachable() const = 0;
    // Empty when nobody is signed in.
    virtual std::string UserId() const = 0;

    // Empty when there is no such key.
    virtual std::string GetString(std::string_view key) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void RemoveKey(std::string_view key) = 0;

    // Every call is answered by SynchronizeCompleted, on a later frame, with whether it succeeded.
    virtual void Synchronize() = 0;
    Event<bool> SynchronizeCompleted;
};

}  // namespace tallowin
