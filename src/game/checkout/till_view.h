// How the player sees the counter while serving: from just behind the till, looking down a little, and wide enough
// for the bag and the whole belt on any screen. During a payment it turns aside to make room for the payment screen.
#pragma once

#include "engine/render/virtual_camera.h"

namespace tallowin {

class TillView : public Component {
public:
    // On a child, which pitches; this object turns.
    Ref<VirtualCamera> camera;

    void SetActive(bool flag);
    void TurnAside(bool flag);

    void OnCreated() override;

private:
    void FitToScreen();
};

}  // namespace tallowin
