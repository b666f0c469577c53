// Starts the social service within the player's consent, and tells it each time the game is opened or resumed.
#pragma once

#include "engine/scene/component.h"

namespace tallowin {

class KavFacebookStarter final : public Component {
public:
    void ConnectFB();

    void OnPauseChanged(bool paused) override;

private:
    bool connectDone = false;
};

}  // namespace tallowin
