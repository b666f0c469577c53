// A lamp that blinks for as long as anybody has come for a vehicle.
#pragma once

#include "engine/render/mesh.h"
#include "engine/tween/tween.h"

namespace tallowin {

class MeshRenderer;

class ClientsHelpNeedIndicator : public Component {
public:
    Ref<MeshRenderer> renderer;
    MaterialPtr material;
    Color enabledColor;
    Color disabledColor;

    void OnFirstFrame() override;

private:
    void OnVehicleClientsCountChanged();
    void StartBlinking();
    void StopBlinking();

    Tween blinkingSequence;
};

}  // namespace tallowin
