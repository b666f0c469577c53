/*
 * Runs particle systems for a set time and checks how many particles are alive, where they went
 * and that they use up none of the game's random numbers.
 */
#include "engine/render/particle_system.h"

#include "support/engine_test.h"

namespace tallowin {
namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, EmitsAtItsRateWithinItsConeUntilToldNotTo) {
    auto& spray = NewObject().Add<ParticleSystem>();
    spray.Object().LookAt(kRight);
    spray.rate = 50;
    spray.lifetime = 2;
    spray.coneAngle = 10;
    RunFor(1);
    EXPECT_TRUE(spray.Particles().empty());

    spray.Play();
    RunFor(1);
    EXPECT_NEAR(spray.Particles().size(), 50, 1);
    for (const auto& particle : spray.Particles()) EXPECT_LE(AngleBetween(particle.velocity, kRight), 10.01f);

    // Particles live for 2 s, so 3 s without emission outlast the last of them.
    spray.emissionEnabled = false;
    RunFor(3);
    EXPECT_TRUE(spray.Particles().empty());
}

TEST_F(ParticleSystemTest, ABurstFallsFromItsPointAndLeavesTheGamesChanceAlone) {
    const float firstDraw = Random::Value();
    // The restart begins the random sequence anew, so if the burst draws nothing from it, the next
    // value is firstDraw again.
    Restart();
    auto& dust = NewObject().Add<ParticleSystem>();
    dust.speed = 0;
    dust.gravity = 8;
    Step(2);

    dust.Emit(7, {3, 5, 0});
    RunFor(0.5);
    ASSERT_EQ(dust.Particles().size(), 7u);
    // The fall is half of 8 times 0.5 squared, which is 1 m, from 5 down to 4.
    EXPECT_THAT(dust.Particles().front().position, IsNear(Vec3(3, 4, 0), 0.05f));
    EXPECT_EQ(Random::Value(), firstDraw);
}

}  // namespace
}  // namespace tallowin
