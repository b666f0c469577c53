// How a small effect's particles look, written in one line where a feature builds it: sparks, mist, foam.
#pragma once

#include "engine/render/particle_system.h"

namespace tallowin {

// Unnamed fields keep the particle system's own defaults. The particles fade out as they die.
struct ParticleLook {
    float coneAngle = 25;
    float rate = 20;
    float lifetime = 1;
    float speed = 1;
    float gravity = 0;
    float startSize = 0.05f;
    float endSize = 0.05f;
    Color colour = kWhite;
};

ParticleSystem& AddParticles(SceneObject& point, const ParticleLook& look);

}  // namespace tallowin
