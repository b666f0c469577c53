/*
 * Throws, moves and retires particles once a frame. Play and Emit switch the frame tick on, and
 * the tick switches itself off once playing has stopped and the last particle is gone. Steady
 * emission goes through the same Emit as a burst, which also creates the random stream that the
 * helpers at the end read, so nothing may call them before it.
 */
#include "engine/render/particle_system.h"

#include "engine/render/render_scene.h"
#include "engine/scene/time.h"

namespace tallowin {

void ParticleSystem::Play() {
    playing = true;
    SetFrameTicking(true);
}

void ParticleSystem::Emit(int count, Vec3 point) {
    if (!IsLive()) return;
    if (!random) random.emplace(Serial());
    const Quat rotation = Object().Rotation();
    // At the cap the rest of the burst is dropped, not put off.
    for (int i = 0; i < count && particles.size() < kMaxParticles; ++i) {
        const Vec3 inBox{random->Range(-0.5f, 0.5f), random->Range(-0.5f, 0.5f), random->Range(-0.5f, 0.5f)};
        const Vec3 direction = rotation * DirectionInCone();
        particles.push_back({.position = point + rotation * (inBox * emitterSize),
                             .velocity = direction * Varied(speed),
                             .lifetime = Varied(lifetime)});
    }
    SetFrameTicking(true);
}

void ParticleSystem::OnEnabled() {
    RenderScene::Get().particles.Add(*this);
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisabled() {
    RenderScene::Get().particles.Remove(*this);
    particles.clear();
    playing = false;
}

void ParticleSystem::FrameTick() {
    const float delta = Time::Delta();
    for (Particle& particle : particles) {
        particle.age += delta;
        particle.velocity.y -= gravity * delta;
        particle.position += particle.velocity * delta;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (playing && emissionEnabled) {
        // The fraction is carried over: at 20 a second and 0.02 s a frame, 0.4 falls due each
        // time, so the third frame emits one and keeps 0.2.
        particlesDue += rate * delta;
        const int count = static_cast<int>(particlesDue);
        particlesDue -= static_cast<float>(count);
        // Comes after the ageing above, so new particles are first seen at age 0, where they
        // started.
        Emit(count);
    }
    if (!playing && particles.empty()) SetFrameTicking(false);
}

float ParticleSystem::Varied(float value) {
    return value * random->Range(1 - variation, 1 + variation);
}

// Even over the cone's cap: equal steps in z cut equal areas from a sphere.
Vec3 ParticleSystem::DirectionInCone() {
    // For 25 degrees z runs from about 0.906 to 1; for 180 it runs from -1, the whole sphere.
    const float z = random->Range(std::cos(glm::radians(coneAngle)), 1.0f);
    const float turn = random->Range(0.0f, 2 * kPi);
    return {Vec2(std::cos(turn), std::sin(turn)) * std::sqrt(std::max(0.0f, 1 - z * z)), z};
}

}  // namespace tallowin
