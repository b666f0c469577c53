/*
 * Checks a client's body apart from the shop: walking over a navigation mesh, playing clips, and
 * being spawned in varied looks. The fixture builds a client and a floor with one block in it, and
 * the tests advance time with RunFor() before they look at the result.
 */
#include <array>

#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "game/clients/client_model.h"
#include "game/clients/client_spawner.h"
#include "game/clients/person_prefab.h"
#include "game/clients/store_client.h"
#include "game/clients/walking_client.h"
#include "support/physics_test.h"

namespace tallowin {
namespace {

class ClientBodyTest : public PhysicsTest {
protected:
    static constexpr float kSpeed = 1.95f;

    ClientBodyTest() {
        // Has to stand before the surface is built, so that the mesh leaves out the ground it
        // covers.
        Block({5, 0.5f, 0}, {3, 1, 3});
        auto& surface = NewObject("surface").Add<NavMeshSurface>();
        surface.bounds = Bounds::Around({}, {24, 1, 24});
        surface.Build();
    }

    // These initialisers run before the constructor's body and in this order, so the client comes
    // first and the references after it rely on that.
    StoreClient& client = Scene::Spawn([]() -> StoreClient& { return BuildClient("person_0", kSpeed); });
    WalkingClient& walker = *client.walkingClient;
    ClientModel& model = *client.clientModel;
    Animator& animator = model.Object().Get<Animator>();
};

TEST_F(ClientBodyTest, OnlyTheLastWalkThatStartedReportsItsArrivalAndOnlyOnce) {
    const Vec3 inTheBlock{5, 0, 0};
    std::string arrivals;
    EXPECT_TRUE(walker.TryMove({0, 0, 1}, [&] { arrivals += "replaced "; }));
    EXPECT_TRUE(walker.TryMove({0, 0, -4}, [&] { arrivals += "kept "; }));
    // A refused move must leave the walk before it going, which therefore still arrives and
    // reports.
    EXPECT_FALSE(walker.TryMove(inTheBlock, [&] { arrivals += "refused "; }));

    RunFor(1);
    EXPECT_NEAR(animator.Clip("walk").speed, 1.5f, 0.01f) << "the feet keep up with the ground";
    RunFor(3);
    EXPECT_EQ(arrivals, "kept ");
    EXPECT_THAT(client.Object().Position(), IsNear(Vec3(0, 0, -4), 0.1f));

    // The same target that TryMove() refused is accepted here, and the walk reports its arrival at
    // the closest point.
    EXPECT_TRUE(walker.TryMoveToOrClosest(inTheBlock, [&] { arrivals += "closest"; }));
    RunFor(6);
    EXPECT_EQ(arrivals, "kept closest");
}

TEST_F(ClientBodyTest, MoneyIsHeldOutUntilTheNextClipAndAnEarlyClipIsNotFrozen) {
    model.PlayGiveMoney();
    RunFor(1.2);
    EXPECT_FALSE(animator.IsPlaying());
    // The dot product of two unit quaternions is 1 when they are the same rotation, so the head
    // still holds its giving pose.
    EXPECT_NEAR(glm::dot(model.head->LocalRotation(), FromEuler(model.giveHeadModifier)), 1, 1e-4f);
    // An animation that does not exist is refused without ending the held pose.
    EXPECT_FALSE(model.PlayAnimation(99, 0));
    EXPECT_FALSE(animator.IsPlaying());

    model.PlayGiveMoney();
    // The walk cuts the giving clip short. The freeze meant for that clip's end must not strike
    // the walk, which is why it is checked well after that end.
    RunFor(0.1);
    model.PlayWalk();
    RunFor(2);
    EXPECT_TRUE(animator.IsPlaying("walk"));
}

TEST_F(ClientBodyTest, EveryAllowedLookComesOnceBeforeAnyComesAgain) {
    ClientSpawner& spawner = Scene::Spawn([]() -> ClientSpawner& {
        auto& built = NewObject("spawner").Add<ClientSpawner>();
        built.ClientPrefabs.assign(4, []() -> SceneObject& { return BuildClient("person_1", kSpeed).Object(); });
        // Three of the four looks remain: 0, 1 and 3.
        built.ProhibitedClientPrefabsIndices = {2};
        built.ClientSpawnPoints = {built.Object()};
        built.ClientsParent = built.Object();
        return built;
    });

    for (int round = 0; round < 4; ++round) {
        std::array<int, 3> looks{};
        for (int& look : looks) spawner.SpawnNextClient(look);
        // Each round of three must use up all allowed looks, and four rounds show that the choice
        // starts afresh each time.
        EXPECT_THAT(looks, testing::UnorderedElementsAre(0, 1, 3));
    }
    // There are four prefabs, so 77 is out of range and must still give a client under the right
    // parent.
    EXPECT_EQ(spawner.SpawnClient(/*npcIndex=*/77).Object().Parent(), &spawner.Object()) << "from a damaged save";
}

}  // namespace
}  // namespace tallowin
