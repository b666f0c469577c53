/*
 * Runs one RigidBody through Bullet's world and keeps its object in step with it. Before a step,
 * TakeInChanges rebuilds or moves the Bullet body and pushes velocity, gravity and force into it;
 * its first call also creates the body, which most other methods need. After the step, FinishStep
 * holds the body back at walls, reads the pose and velocities out and writes the object. ShowAt
 * then blends between the last two poses. The pose last written tells the object's own moves from
 * those made elsewhere.
 */
#include "engine/physics/dynamic_body.h"

#include <algorithm>

#include "engine/physics/bullet_math.h"
#include "engine/scene/time.h"

namespace tallowin {
namespace {

// Bullet takes a body without mass for a static one.
constexpr float kLeastMass = 1e-3f;
constexpr float kAngularDamping = 0.1f;
constexpr float kSleepSpeed = 0.06f;
constexpr float kSleepSpin = 0.2f;
// Bullet makes contacts a little before shapes meet.
constexpr float kContactReach = 0.1f;
constexpr float kFitTolerance = 1e-3f;
// The sphere that may never enter a wall, as a share of the largest that fits in the body.
constexpr float kCoreShare = 0.8f;
// A core left touching a wall would count as starting inside it, and the next sweep would not find
// that wall.
constexpr float kCoreClearance = 2e-3f;

}  // namespace

DynamicBody::DynamicBody(RigidBody& component, btDynamicsWorld& world, const ColliderIndex& index)
    : component(component), world(world), index(index) {}

DynamicBody::~DynamicBody() {
    // The world keeps a bare pointer, so it must let go before the body is freed.
    if (body) world.removeRigidBody(body.get());
}

DynamicBody::Pose DynamicBody::ObjectPose() const {
    return {component.Object().Position(), component.Object().Rotation()};
}

Mat4 DynamicBody::PlaceInBody(const Collider& collider) const {
    const Pose pose = ObjectPose();
    Mat4 place = collider.Object().Matrix();
    // Taking away the position and then the rotation leaves a place that does not change while
    // both move together: an unrotated object at x = 10 with a collider at 12 gives 2, wherever
    // they go. The fourth component is left as it is.
    place[3] -= Vec4(pose.position, 0);
    return glm::mat4_cast(glm::conjugate(pose.rotation)) * place;
}

void DynamicBody::CheckFit(const ColliderProxy& proxy) {
    const auto member = std::ranges::find(members, proxy.serial, &Member::serial);
    if (member == members.end()) {
        // A collider outside the body asks for a rebuild as soon as it has pieces; Rebuild then
        // decides whether it belongs.
        reshaped |= !proxy.pieces.empty();
        return;
    }
    const Mat4 drift = PlaceInBody(*proxy.collider) - member->placeInBody;
    // Three columns show a turn or a change of scale, the fourth a shift. The tolerance absorbs
    // the rounding of a pose that is computed afresh each time.
    for (int column = 0; column < 4; ++column) reshaped |= glm::length(drift[column]) > kFitTolerance;
}

Bounds DynamicBody::TakeInChanges() {
    Bounds left;
    // Reading the pose lets the object tell of its next move.
    if (reshaped || (std::exchange(component.moved, false) && ObjectPose() != written)) {
        // Taken before the body moves or is replaced. On the first call there is no body, so
        // nothing has been left.
        if (body) left = WorldBounds();
        if (std::exchange(reshaped, false)) {
            Rebuild();
        } else {
            TakePoseFromObject();
        }
        // A rebuilt body starts without velocity, and a sleeping one must wake after a teleport.
        component.pushed = true;
    }
    if (std::exchange(component.pushed, false)) {
        // Has to follow addRigidBody, which gives the body the world's own gravity.
        body->setGravity({0, component.useGravity ? -kGravity : 0, 0});
        body->setLinearVelocity(ToBullet(component.velocity));
        body->setAngularVelocity(ToBullet(component.angularVelocity));
        // The force is cleared as it is read, so it acts for one step, while velocities stay in
        // the component.
        body->applyCentralForce(ToBullet(std::exchange(component.force, {})));
        body->activate();
    }
    return left;
}

void DynamicBody::Rebuild() {
    if (body) world.removeRigidBody(body.get());
    members.clear();
    collidingLayers = 0;
    LayerMask ownLayers = 0;
    const Pose pose = ObjectPose();
    const btTransform toBody = ToBullet(pose.position, pose.rotation).inverse();
    Bounds extent;
    for (const Collider* collider : component.Object().FindAllInChildren<Collider>()) {
        const ColliderProxy* proxy = index.Find(collider->Serial());
        // Colliders further down may belong to another RigidBody, and triggers have no part in
        // collisions.
        if (!proxy || proxy->body.Get() != &component || proxy->isTrigger || proxy->pieces.empty()) continue;
        members.push_back({proxy->serial, PlaceInBody(*collider), {proxy->pieces, BulletShape::Mesh::Hull}});
        ownLayers |= MaskOf(proxy->layer);
        collidingLayers |= index.CollidingLayers(proxy->layer);
        btVector3 min, max;
        members.back().shape.shape->getAabb(toBody * members.back().shape.pose, min, max);
        extent.Add(Bounds{FromBullet(min), FromBullet(max)});
    }
    // With no members the body becomes a point at the object's origin, with a core radius of 0.
    if (extent.IsEmpty()) extent.Add(Vec3{});
    centreOfMass = extent.Centre();
    // A body of 2 by 1 by 4 gets 0.8 * 0.5 * 1 = 0.4.
    coreRadius = kCoreShare * 0.5f * std::min({extent.Size().x, extent.Size().y, extent.Size().z});

    shape = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false);
    for (const Member& member : members) {
        // Bullet turns a body about its own origin, so the children are shifted to put the centre
        // of mass there.
        shape->addChildShape(ToBullet(-centreOfMass, {}) * toBody * member.shape.pose, member.shape.shape.get());
    }
    const float mass = std::max(component.mass, kLeastMass);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get());
    shape->calculateLocalInertia(mass, info.m_localInertia);
    info.m_friction = kSurfaceFriction;
    info.m_angularDamping = kAngularDamping;
    info.m_linearSleepingThreshold = kSleepSpeed;
    info.m_angularSleepingThreshold = kSleepSpin;
    body = std::make_unique<btRigidBody>(info);
    body->setUserPointer(&component);
    // Before the body joins the world, so that it enters at its real place.
    TakePoseFromObject();
    // The masks are unions: a body with colliders on several layers meets whatever one of them may
    // meet.
    world.addRigidBody(body.get(), static_cast<int>(ownLayers), static_cast<int>(collidingLayers));
}

void DynamicBody::TakePoseFromObject() {
    // With all three equal, ShowAt has nothing to blend across a teleport.
    previous = current = written = ObjectPose();
    showsCurrent = true;
    body->setCenterOfMassTransform(ToBullet(current.position + current.rotation * centreOfMass, current.rotation));
}

void DynamicBody::FinishStep() {
    // Done for a sleeping body too, or ShowAt would go on blending its last movement.
    previous = current;
    component.sleeping = !IsAwake();
    if (IsAwake()) {
        // Must run before the pose is read, and needs the previous pose as its start.
        StopAtWalls();
        current.rotation = FromBullet(body->getOrientation());
        // Undoes the shift in TakePoseFromObject: Bullet tells where the centre of mass is, the
        // object wants its origin.
        current.position = FromBullet(body->getCenterOfMassPosition()) - current.rotation * centreOfMass;
        showsCurrent = false;
    }
    component.velocity = IsAwake() ? FromBullet(body->getLinearVelocity()) : Vec3{};
    component.angularVelocity = IsAwake() ? FromBullet(body->getAngularVelocity()) : Vec3{};
    ShowAt(1);
}

// Bullet sweeps no compound shapes. A fast body is held back where its core meets a wall; it keeps its velocity, so
// the next step finds an ordinary collision there.
void DynamicBody::StopAtWalls() {
    const Vec3 from = previous.position + previous.rotation * centreOfMass;
    const Vec3 travel = FromBullet(body->getCenterOfMassPosition()) - from;
    const float distance = glm::length(travel);
    // Short moves are left to Bullet's own contacts: a core of 0.4 is swept beyond 0.08. Since the
    // limit is never below 0, a body that stood still returns here, before the division by
    // distance.
    if (members.empty() || distance <= coreRadius * (1 - kCoreShare)) return;

    const Ray ray{from, travel / distance};
    float free = distance;
    for (const ColliderProxy* wall : index.Along(ray, coreRadius, distance, collidingLayers, Triggers::Ignore)) {
        // Passes over the colliders of this body too, as they hang on a dynamic body themselves.
        if (wall->IsDynamic()) continue;
        auto hit = wall->Sweep(ray, coreRadius, free);
        // A core that was squeezed into the wall already still may not take its centre through.
        if (!hit) hit = wall->Sweep(ray, 0, free);
        // Each hit shortens the way for the walls that follow, so their order does not matter. A
        // hit at 0.5 leaves 0.498, and one nearer than the clearance leaves 0.
        if (hit) free = std::max(0.0f, hit->distance - kCoreClearance);
    }
    if (free < distance) body->getWorldTransform().setOrigin(ToBullet(ray.At(free)));
}

void DynamicBody::ShowAt(float share) {
    const bool wantsCurrent = share >= 1 || previous == current;
    if (!body || (wantsCurrent && showsCurrent)) return;
    // A script has teleported the object since the step.
    if (ObjectPose() != written) return;
    component.Object().SetPose(glm::mix(previous.position, current.position, share),
                               glm::slerp(previous.rotation, current.rotation, share));
    // Read back rather than assumed, because poses are compared exactly and the object may round
    // what it is given.
    written = ObjectPose();
    showsCurrent = wantsCurrent;
}

Bounds DynamicBody::WorldBounds() const {
    btVector3 min, max;
    body->getAabb(min, max);
    return {FromBullet(min), FromBullet(max)};
}

Bounds DynamicBody::Reach() const {
    const Bounds bounds = WorldBounds();
    const float travel = body->getLinearVelocity().length() * Time::kPhysicsStep;
    // The size counts both sides, hence the doubling: a travel of 0.1 adds 0.2 to each side, so a
    // width of 1 becomes 1.4. The margin is the same in all directions, whichever way the body
    // goes.
    return Bounds::Around(bounds.Centre(), bounds.Size() + 2 * (travel + kContactReach));
}

Collider* DynamicBody::ColliderNearest(Vec3 point) const {
    Collider* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (const Member& member : members) {
        // Looked up by serial, since a collider may have gone after the last Rebuild.
        const ColliderProxy* proxy = index.Find(member.serial);
        if (!proxy) continue;
        for (const Convex& piece : proxy->pieces) {
            const float distance = Nearest(piece, point).distance;
            // Distances are negative inside a box or capsule, so the piece that holds the point
            // deepest wins. On a tie the earlier one stays.
            if (distance >= least) continue;
            least = distance;
            nearest = proxy->collider;
        }
    }
    return nearest;
}

}  // namespace tallowin
