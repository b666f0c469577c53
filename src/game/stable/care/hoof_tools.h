// The hand tools for hooves. They do nothing by themselves: holding one is what lets a tap on a horse start the
// horseshoe change.
#pragma once

#include <functional>

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "game/player/tools/player_tool.h"

namespace tallowin {

enum class HoofMaintenanceMode { ChangeHorseShoe };

class GenericHoofTool : public PlayerTool {
public:
    bool CanInteract = true;
    HoofMaintenanceMode MaintenanceMode = HoofMaintenanceMode::ChangeHorseShoe;
    LayerMask _animalLayerMask = kAllLayers;
    float _useDistance = 1;
    std::string CurrentToolTipMessageLocalizationKey;

    SceneObject& Transform() const { return *_transform; }

    void OnCreated() override {
        PlayerTool::OnCreated();
        _transform = Object();
    }
    // Empty by design: a plain hoof tool has no parts to put back.
    virtual void ResetTransforms() {}
    virtual void OnPickup() { CanInteract = false; }
    virtual void OnDrop() { CanInteract = true; }

private:
    Ref<SceneObject> _transform;
};

class ChangeHorseShoeToolSet : public GenericHoofTool {
public:
    Ref<SceneObject> _hammer;
    Ref<SceneObject> _pincers;
    Ref<ParticleSystem> _hammerSuccessHitParticles;
    int _hammerSuccessHitParticlesEmitCount = 50;
    Ref<Animator> _hammerAnimation;

    Wait WhileHammerSwings() const {
        return Until([animation = _hammerAnimation] { return !animation || !animation->IsPlaying(); });
    }

    void ResetTransforms() override {
        _hammer->SetActive(true);
        _pincers->SetActive(true);
    }
};

}  // namespace tallowin
