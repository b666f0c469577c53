// How a gym machine shows that it is dirty or broken.
#pragma once

#include <vector>

#include "engine/render/particle_system.h"

namespace tallowin {

enum class GymMachineEffectType { Dirty, Broke };

class GymMachineEffect : public Component {
public:
    GymMachineEffectType Type = GymMachineEffectType::Dirty;
    std::vector<Ref<SceneObject>> gameObjects;
    std::vector<Ref<ParticleSystem>> particleSystems;

    void SetEffectActive(bool flag);
};

}  // namespace tallowin
