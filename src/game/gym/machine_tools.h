// The two hand tools of the gym corner. Neither acts on what it points at: a machine is repaired or cleaned by a long
// press, and the tool in hand only shows the work while the press lasts.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "game/player/tools/player_tool.h"

namespace tallowin {

class WrenchTool : public PlayerTool {
public:
    // The part that turns, and the local angles that it turns to and back, without end.
    Ref<SceneObject> pivot;
    Vec3 rotateVector;
    float duration = 0.35f;
    // Ratchets for as long as the wrench turns.
    Ref<AudioSource> workSound;

    void StartUseAnimation() override;
    void StopUseAnimation() override;

private:
    Tween turning;
};

class SprayTool : public PlayerTool {
public:
    Ref<ParticleSystem> particleSystem;
    // Hisses for as long as the mist comes.
    Ref<AudioSource> workSound;

    void StartUseAnimation() override;
    void StopUseAnimation() override;
};

}  // namespace tallowin
