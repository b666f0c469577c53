/*
 * Checks the world around the store: where deliveries land, how the sun follows the clock, how
 * speech bubbles fit their text, and how a placing material is put on and taken off.
 */
#include "game/core/environment.h"

#include "engine/render/lights.h"
#include "engine/render/world_quads.h"
#include "game/core/game_time_manager.h"
#include "game/core/helpers/info_3d_object.h"
#include "game/core/material_saver.h"
#include "game/core/object_spawner.h"
#include "support/game_test.h"

namespace tallowin {
namespace {

using EnvironmentTest = NewGameTest;

TEST_F(EnvironmentTest, DeliveriesAndTheSafeAreaLieOverTheDeliveryBay) {
    ObjectSpawner& spawner = *Environment::Instance().CardboxSpawner;
    const Bounds bay = Bounds::Around(Robot::Place("delivery_bay").Position() + kUp, {3.6f, 1.2f, 3.1f});
    // Many draws, since one position inside the bay would say little about the others.
    for (int draw = 0; draw < 50; ++draw) {
        const SceneObject& box = spawner.SpawnObject([]() -> SceneObject& { return Scene::Get().Add("box"); });
        EXPECT_EQ(box.Parent(), &spawner.Object());
        EXPECT_TRUE(bay.Contains(box.Position()));

        const Vec3 safe = spawner.GetSaveAreaPosition();
        EXPECT_TRUE(bay.Contains(safe));
        EXPECT_TRUE(Environment::IsSaveCardboxPosition(safe.x, safe.y, safe.z));
    }
}

TEST_F(EnvironmentTest, TheSunFadesOverTheSecondHalfOfTheDayInStepsOfAHundredth) {
    const Sun& sun = *Environment::Instance().MainLight;
    // Full light lasts until half the day, then falls evenly to 3000 and 0 at the end. At 0.8 the
    // fall is 0.6 done: 5000 - 0.6 * 2000 = 3800 and 3 - 0.6 * 3 = 1.2. 0.755 counts as 0.75,
    // values past 1 stay at the end, and 0 brings the full light back.
    const struct {
        float dayFraction, temperature, intensity;
    } cases[] = {{0.25f, 5000, 3}, {0.75f, 4000, 1.5f}, {0.755f, 4000, 1.5f}, {0.8f, 3800, 1.2f},
                 {1.0f, 3000, 0},  {1.3f, 3000, 0},     {0.0f, 5000, 3}};
    for (const auto& each : cases) {
        GameTimeManager::Instance().OnDayTimeChanged.Raise(each.dayFraction);
        EXPECT_FLOAT_EQ(sun.colorTemperature, each.temperature) << each.dayFraction;
        EXPECT_FLOAT_EQ(sun.intensity, each.intensity) << each.dayFraction;
    }
}

TEST_F(EnvironmentTest, ABubbleGrowsWithItsTextAndWrapsALongOne) {
    Info3dObject& bubble = Environment::Instance().CreateInfo({});
    const auto sizeFor = [&](const char* text) {
        bubble.SetLabel(text);
        // The bubble is measured after a step, once the new label has been laid out.
        session.Step();
        return bubble.body->Get<WorldQuads>().LocalBounds().Size();
    };
    const Vec3 word = sizeFor("Hi");
    const Vec3 speech = sizeFor("These carrots cost far more here than they do in the next valley");
    EXPECT_GT(speech.x, 2 * word.x);
    // The width is capped, so a long text has to grow in height instead.
    EXPECT_LT(speech.x, 2);
    EXPECT_GT(speech.y, word.y);
}

TEST_F(EnvironmentTest, APlacingMaterialCoversEverySlotUntilItIsTakenOff) {
    MeshRenderer& renderer = *Robot::Place("desk").FindInChildren<MeshRenderer>();
    // A copy, to compare with after the slots have been overwritten.
    const std::vector<MaterialPtr> own = renderer.Materials();
    auto& saver = renderer.Object().Add<MaterialSaver>();
    saver.Init(renderer);

    const MaterialPtr refused = Environment::Instance().PlacingFailFurnitureMaterial;
    saver.SetNewMaterial(Environment::Instance().PlacingFurnitureMaterial);
    // The second material replaces the first. Restoring must still bring back the renderer's own
    // materials, not the first placing one.
    saver.SetNewMaterial(refused);
    EXPECT_EQ(renderer.Materials(), std::vector(own.size(), refused));
    saver.RestoreOriginal();
    EXPECT_EQ(renderer.Materials(), own);
}

}  // namespace
}  // namespace tallowin
