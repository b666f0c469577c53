/*
 * Switches an effect's objects and particles on or off together, making the same calls again if
 * the flag has not changed.
 */
#include "game/gym/gym_machine_effect.h"

namespace tallowin {

void GymMachineEffect::SetEffectActive(bool flag) {
    for (const Ref<SceneObject>& object : gameObjects) object->SetActive(flag);
    for (const Ref<ParticleSystem>& particles : particleSystems) {
        if (flag) {
            particles->Play();
        } else {
            particles->Stop();
        }
    }
}

}  // namespace tallowin
