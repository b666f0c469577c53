// Small dots thrown along the object's +Z: spray, dust, sparks. They live in the world, not on the object, and draw
// on a random stream of their own, so they never change the game.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/color.h"
#include "engine/scene/random.h"
#include "engine/scene/scene_object.h"

namespace tallowin {

class ParticleSystem : public Component {
public:
    static constexpr std::size_t kMaxParticles = 1000;

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;
        float lifetime = 1;
    };

    bool playOnEnable = false;
    // While playing, `rate` particles a second appear only if this is on.
    bool emissionEnabled = true;
    float rate = 20;
    // Each particle's lifetime and speed lie up to `variation` of these above or below them.
    float lifetime = 1;
    float speed = 1;
    float variation = 0.25f;
    // Degrees from +Z; 180 throws every way.
    float coneAngle = 25;
    // Particles start anywhere in a box of this size round the object.
    Vec3 emitterSize;
    float gravity = 0;  // Metres a second squared, downwards.
    float startSize = 0.05f;
    float endSize = 0.05f;
    Color startColor = kWhite;
    Color endColor = kWhite.WithAlpha(0);
    // A soft dot when empty.
    Sprite sprite;

    void Play();
    // Those in the air live out their time.
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }
    // At once, playing or not.
    void Emit(int count) { Emit(count, Object().Position()); }
    void Emit(int count, Vec3 point);

    const std::vector<Particle>& Particles() const { return particles; }

    void OnEnabled() override;
    void OnDisabled() override;
    void FrameTick() override;

private:
    float Varied(float value);
    Vec3 DirectionInCone();

    std::vector<Particle> particles;
    std::optional<RandomStream> random;
    float particlesDue = 0;
    bool playing = false;
};

}  // namespace tallowin
