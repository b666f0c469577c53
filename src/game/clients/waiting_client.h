// Someone who stands about until the store is open and has something on its shelves.
#pragma once

#include "engine/scene/event.h"
#include "engine/scene/scene_object.h"

namespace tallowin {

class WaitingClient : public Component {
public:
    // From the first frame, or from when the world has been brought up.
    bool startWaitOnStart = false;
    bool startWaitOnInitialize = false;
    Event<WaitingClient&> onConditionMet;

    // No longer waits for the world to be brought up.
    void Disconnect();
    // From now on, as when the world has been brought up.
    void StartWaiting() { OnGameInitialized(); }

    void OnFirstFrame() override;
    void OnDestroyed() override { Disconnect(); }

private:
    static bool CheckCondition();
    void OnGameInitialized();
    Routine WaitForCondition();
};

}  // namespace tallowin
