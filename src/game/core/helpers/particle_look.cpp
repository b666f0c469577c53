/*
 * Adds a ParticleSystem to the given object and copies the look into it field by field.
 */
#include "game/core/helpers/particle_look.h"

namespace tallowin {

ParticleSystem& AddParticles(SceneObject& point, const ParticleLook& look) {
    auto& particles = point.Add<ParticleSystem>();
    particles.coneAngle = look.coneAngle;
    particles.rate = look.rate;
    particles.lifetime = look.lifetime;
    particles.speed = look.speed;
    particles.gravity = look.gravity;
    particles.startSize = look.startSize;
    particles.endSize = look.endSize;
    particles.startColor = look.colour;
    // The end colour is the start colour at zero alpha, so the hue holds during the fade.
    particles.endColor = look.colour.WithAlpha(0);
    return particles;
}

}  // namespace tallowin
