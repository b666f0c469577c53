/*
 * Steps Bullet for the dynamic bodies and reports the pairs that begin to touch. Collider changes
 * go through Apply before Step: it drops the fixtures of changed colliders and wakes the bodies
 * near them, and Step then builds the missing fixtures around the bodies that are awake. Bodies,
 * fixtures and touching pairs are keyed by serial, so touches come out in serial order.
 */
#include "engine/physics/dynamics.h"

#include <map>
#include <set>
#include <utility>

#include "engine/physics/bullet_math.h"
#include "engine/physics/dynamic_body.h"
#include "engine/scene/time.h"

namespace tallowin {
namespace {

constexpr float kStillTimeBeforeSleep = 0.5f;
constexpr float kWakeReach = 0.05f;
constexpr int kSolverIterations = 20;
// Bullet falls back on the heap beyond this; its default of 4,096 takes megabytes to start.
constexpr int kPooledContacts = 256;

using SerialPair = std::pair<std::uint64_t, std::uint64_t>;

// Bullet's objects point at the RigidBody or the static Collider that they stand for.
template <class T>
T& OwnerOf(const btCollisionObject& object) {
    return *static_cast<T*>(object.getUserPointer());
}

std::uint64_t SerialOf(const btCollisionObject& object) {
    return object.isStaticObject() ? OwnerOf<Collider>(object).Serial() : OwnerOf<RigidBody>(object).Serial();
}

// A collider that is not part of a dynamic body, for as long as it stays where it is.
class Fixture {
public:
    Fixture(const ColliderProxy& proxy, LayerMask collidingLayers, btCollisionWorld& world)
        : world(world), shape(proxy.pieces, BulletShape::Mesh::Exact) {
        // A plain btCollisionObject is static from the start, which is how SerialOf and ColliderAt
        // tell a fixture from a body.
        object.setCollisionShape(shape.shape.get());
        object.setWorldTransform(shape.pose);
        object.setFriction(kSurfaceFriction);
        object.setUserPointer(proxy.collider);
        // While setForceUpdateAllAabbs is off, an inactive object's box is not recomputed on each
        // step. Two inactive objects are not tested against each other either.
        object.setActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(&object, static_cast<int>(MaskOf(proxy.layer)), static_cast<int>(collidingLayers));
    }
    // Bullet holds the address of the object, so a fixture is built in its map node and has to
    // stay there.
    Fixture(const Fixture&) = delete;
    ~Fixture() { world.removeCollisionObject(&object); }

private:
    btCollisionWorld& world;
    BulletShape shape;
    btCollisionObject object;
};

struct Waker : btBroadphaseAabbCallback {
    // Has no effect on a fixture.
    bool process(const btBroadphaseProxy* proxy) override {
        static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
        return true;
    }
};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
    return info;
}

}  // namespace

struct Dynamics::World {
    explicit World(ColliderIndex& index) : index(index) {
        // This is a global of Bullet's, shared by every Bullet world in the program.
        gDeactivationTime = kStillTimeBeforeSleep;
        bullet.setForceUpdateAllAabbs(false);
        bullet.getSolverInfo().m_numIterations = kSolverIterations;
        // Two fixtures are paired like any others, which Bullet would otherwise complain of.
        dispatcher.setDispatcherFlags(dispatcher.getDispatcherFlags() |
                                      btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
    }

    DynamicBody* Find(const Ref<RigidBody>& body) {
        const auto entry = body ? bodies.find(body->Serial()) : bodies.end();
        return entry == bodies.end() ? nullptr : &entry->second;
    }

    // Grows the box by kWakeReach on each side, so that bodies resting just short of it wake too:
    // 1.0 to 2.0 along an axis is searched from 0.95 to 2.05.
    void WakeNear(const Bounds& bounds) {
        if (bounds.IsEmpty()) return;
        Waker waker;
        broadphase.aabbTest(ToBullet(bounds.min - kWakeReach), ToBullet(bounds.max + kWakeReach), waker);
    }

    void AddFixturesAround(const DynamicBody& body) {
        for (const ColliderProxy* proxy : index.Within(body.Reach(), body.CollidingLayers(), Triggers::Ignore)) {
            if (proxy->IsDynamic()) continue;
            // A fixture that exists is left alone; it still fits, because Apply erases it when its
            // collider changes.
            fixtures.try_emplace(proxy->serial, *proxy, index.CollidingLayers(proxy->layer), bullet);
        }
    }

    Collider* ColliderAt(const btCollisionObject& object, Vec3 point) {
        if (object.isStaticObject()) return &OwnerOf<Collider>(object);
        return Find(OwnerOf<RigidBody>(object))->ColliderNearest(point);
    }

    // Compares this step's pairs with those of the last one. Pair (3, 8) is reported in the step
    // that first finds a contact, not again while that lasts, and once more if it parts and meets
    // again.
    std::vector<Touch> FindNewTouches() {
        std::map<SerialPair, const btPersistentManifold*> manifolds;
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
            // Bullet keeps a manifold while two boxes overlap, even when the shapes inside have no
            // point of contact.
            if (manifold->getNumContacts() == 0) continue;
            manifolds.emplace(std::minmax({SerialOf(*manifold->getBody0()), SerialOf(*manifold->getBody1())}),
                              manifold);
        }
        std::vector<Touch> touches;
        const std::set<SerialPair> before = std::exchange(touching, {});
        for (const auto& [pair, manifold] : manifolds) {
            touching.insert(pair);
            if (before.contains(pair)) continue;
            const btManifoldPoint& contact = manifold->getContactPoint(0);
            const Vec3 point = FromBullet(contact.getPositionWorldOnB());
            // The order is the manifold's and not that of the serials: Bullet's normal on B points
            // from body 1 to body 0, which makes it the normal from second to first.
            Collider* first = ColliderAt(*manifold->getBody0(), point);
            Collider* second = ColliderAt(*manifold->getBody1(), point);
            if (first && second) touches.push_back({first, second, point, FromBullet(contact.m_normalWorldOnB)});
        }
        return touches;
    }

    ColliderIndex& index;
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Built from the four members above, and declared before fixtures and bodies so that it is
    // destroyed after them: a fixture's destructor still calls it.
    btDiscreteDynamicsWorld bullet{&dispatcher, &broadphase, &solver, &configuration};
    // Both by serial.
    std::map<std::uint64_t, Fixture> fixtures;
    std::map<std::uint64_t, DynamicBody> bodies;
    // Some body moved at the last step.
    bool interpolating = false;
    std::set<SerialPair> touching;
};

Dynamics::Dynamics(ColliderIndex& index) : world(std::make_unique<World>(index)) {}

Dynamics::~Dynamics() = default;

void Dynamics::Add(RigidBody& body) {
    world->bodies.try_emplace(body.Serial(), body, world->bullet, world->index);
}

void Dynamics::Remove(const RigidBody& body) {
    world->bodies.erase(body.Serial());
}

void Dynamics::Apply(std::span<const ColliderChange> changes) {
    for (const ColliderChange& change : changes) {
        const ColliderProxy* proxy = change.proxy;
        const bool solid = proxy && !proxy->isTrigger;
        DynamicBody* body = solid ? world->Find(proxy->body) : nullptr;
        // A body's collider that merely moved may have followed its body, so only the fit is
        // checked and nothing nearby is woken.
        if (body && change.onlyMoved) {
            body->CheckFit(*proxy);
            continue;
        }
        if (body) body->MarkReshaped();
        if (!change.solidBoundsBefore.IsEmpty()) {
            if (DynamicBody* bodyBefore = world->Find(change.bodyBefore)) bodyBefore->MarkReshaped();
        }
        // A body that still needs the fixture wakes and brings it back.
        world->fixtures.erase(change.serial);
        // Without this, a body asleep on a shelf that was taken away would hang in the air. The
        // new place is woken as well, for whatever the collider now runs into.
        world->WakeNear(change.solidBoundsBefore);
        if (solid) world->WakeNear(proxy->bounds);
    }
}

std::vector<Touch> Dynamics::Step() {
    // Done for every body before any is asked whether it is awake, as a change to a later body can
    // wake an earlier one.
    for (auto& [serial, body] : world->bodies) world->WakeNear(body.TakeInChanges());

    bool anyAwake = false;
    for (const auto& [serial, body] : world->bodies) {
        if (!body.IsAwake()) continue;
        anyAwake = true;
        world->AddFixturesAround(body);
    }
    if (!anyAwake) {
        // The last moves are shown to their end, and then nothing needs showing bit by bit until a body wakes.
        if (std::exchange(world->interpolating, false)) {
            for (auto& [serial, body] : world->bodies) body.ShowAt(1);
        }
        // The touching pairs stay as they were, so one that is still in contact when a body wakes
        // is not reported as new.
        return {};
    }
    world->interpolating = true;

    // With maxSubSteps at 0, Bullet takes one step of exactly this length and carries no time
    // over.
    world->bullet.stepSimulation(Time::kPhysicsStep, /*maxSubSteps=*/0);
    for (auto& [serial, body] : world->bodies) body.FinishStep();
    return world->FindNewTouches();
}

void Dynamics::Interpolate(float share) {
    if (!world->interpolating) return;
    for (auto& [serial, body] : world->bodies) body.ShowAt(share);
}

void Dynamics::SkipInterpolation() {
    for (auto& [serial, body] : world->bodies) body.ForgetPreviousPose();
}

}  // namespace tallowin
