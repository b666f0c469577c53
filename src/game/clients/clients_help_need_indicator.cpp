/*
 * Switches a blinking colour sequence on or off each time the count of vehicle clients changes.
 * The lamp starts dark and does not read the count until the first such event.
 */
#include "game/clients/clients_help_need_indicator.h"

#include "engine/render/mesh_renderer.h"
#include "game/clients/client_manager.h"
#include "platform/log.h"

namespace tallowin {
namespace {

constexpr float kHalfBlinkTime = 0.5f;

}  // namespace

void ClientsHelpNeedIndicator::OnFirstFrame() {
    // The lamp recolours its own copy, so other meshes that share the material keep their colour.
    // The copy must exist before StopBlinking writes to it.
    material = std::make_shared<Material>(*material);
    renderer->SetMaterials({material});
    ClientManager::VehicleClientsCountChanged.Subscribe(*this, &ClientsHelpNeedIndicator::OnVehicleClientsCountChanged);
    StopBlinking();
}

void ClientsHelpNeedIndicator::OnVehicleClientsCountChanged() {
    if (ClientManager::Instance().VehicleClientsCount() > 0) {
        StartBlinking();
    } else {
        StopBlinking();
    }
}

void ClientsHelpNeedIndicator::StartBlinking() {
    Log::Info("StartBlinking");
    // A change from 2 clients to 3 comes here too, and two running sequences would fight over the
    // colour.
    blinkingSequence.Kill();
    blinkingSequence = Sequence(*this)
                           .AppendCallback([this] { material->color = enabledColor; })
                           .AppendInterval(kHalfBlinkTime)
                           .AppendCallback([this] { material->color = disabledColor; })
                           .AppendInterval(kHalfBlinkTime)
                           .SetLoops(Tween::kForever);
}

void ClientsHelpNeedIndicator::StopBlinking() {
    Log::Info("StopBlinking");
    blinkingSequence.Kill();
    material->color = disabledColor;
}

}  // namespace tallowin
