/*
 * Turns colliders' fields and their objects' transforms into convex pieces in world space, and
 * reports changes to the physics index. The public queries go through WorldPieces, which clears
 * the list and leaves the shape itself to the subclass's AddPieces. Enabling and disabling add a
 * collider to the index and remove it; in between, moves are marked apart from other alterations.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/collider_index.h"
#include "engine/physics/physics.h"

namespace tallowin {
namespace {

// A piece that is smaller than this in every direction has shrunk away.
constexpr float kSmallestSize = 1e-4f;

float Largest(Vec3 vector) {
    return std::max({vector.x, vector.y, vector.z});
}

}  // namespace

void Collider::SetTrigger(bool value) {
    // Setting the value it already has marks nothing.
    if (std::exchange(isTrigger, value) != value) Physics::Get().Index().MarkAltered(*this);
}

void Collider::NotifyResized() {
    Physics::Get().Index().MarkAltered(*this);
}

Bounds Collider::WorldBounds() const {
    Bounds bounds;
    for (const Convex& piece : WorldPieces()) bounds.Add(BoundsOf(piece));
    // With no pieces left, the bounds shrink to the object's position.
    return bounds.IsEmpty() ? Bounds::Around(Object().Position(), {}) : bounds;
}

std::vector<Convex> Collider::WorldPieces() const {
    std::vector<Convex> pieces;
    WorldPieces(pieces);
    return pieces;
}

void Collider::WorldPieces(std::vector<Convex>& pieces) const {
    pieces.clear();
    // The largest axis decides, so an object flattened along one or two axes still has pieces.
    if (Largest(glm::abs(Object().Scale())) > kSmallestSize) AddPieces(pieces);
}

RigidBody* Collider::AttachedBody() const {
    for (const SceneObject* above = &Object(); above; above = above->Parent()) {
        RigidBody* body = above->Find<RigidBody>();
        // A body that cannot be attached to is passed over, and the search goes on upwards.
        if (body && body->IsAttachable()) return body;
    }
    return nullptr;
}

void Collider::OnEnabled() {
    Physics::Get().Index().Add(*this);
}

void Collider::OnDisabled() {
    Physics::Get().Index().Remove(*this);
}

void Collider::OnMoved() {
    Physics::Get().Index().MarkMoved(*this);
}

void Collider::OnReparented() {
    // A new parent can change which body AttachedBody finds.
    Physics::Get().Index().MarkAltered(*this);
}

void Collider::OnLayerChanged() {
    Physics::Get().Index().MarkAltered(*this);
}

void BoxCollider::AddPieces(std::vector<Convex>& pieces) const {
    const Vec3 halfSize = glm::abs(size * Object().Scale()) * 0.5f;
    if (Largest(halfSize) < kSmallestSize) return;
    // A flat box is given a little thickness: half sizes of (0.5, 0, 0.5) become (0.5, 0.0001,
    // 0.5). The absolute value above keeps a mirrored scale from making them negative.
    pieces.emplace_back(OrientedBox{Object().ToWorld(centre), glm::max(halfSize, kSmallestSize), Object().Rotation()});
}

void SphereCollider::AddPieces(std::vector<Convex>& pieces) const {
    const Vec3 worldCentre = Object().ToWorld(centre);
    // A ball cannot stretch, so it takes the largest scale: radius 0.5 at scale (1, 2, 1) becomes
    // 1.
    const float worldRadius = radius * Largest(glm::abs(Object().Scale()));
    if (worldRadius > kSmallestSize) pieces.emplace_back(Capsule{worldCentre, worldCentre, worldRadius});
}

Capsule CapsuleCollider::WorldCapsule() const {
    const Vec3 scale = glm::abs(Object().Scale());
    // The radius follows the wider of the two axes across the capsule, and the height follows its
    // own. Radius 0.5 and height 2 at scale (1, 3, 1) keep radius 0.5 and reach 3 - 0.5 = 2.5 each
    // way. When the height is less than twice the radius, the reach is 0 and both ends meet, which
    // makes a ball.
    const float worldRadius = radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    Vec3 reach;
    reach[axis] = std::max(0.0f, height * scale[axis] * 0.5f - worldRadius);
    reach = Object().Rotation() * reach;
    const Vec3 worldCentre = Object().ToWorld(centre);
    return {worldCentre - reach, worldCentre + reach, worldRadius};
}

void CapsuleCollider::AddPieces(std::vector<Convex>& pieces) const {
    const Capsule capsule = WorldCapsule();
    if (capsule.radius > kSmallestSize) pieces.emplace_back(capsule);
}

void MeshCollider::AddPieces(std::vector<Convex>& pieces) const {
    // One or two indices left over at the end are ignored; an index beyond the vertices makes at()
    // throw.
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const Vec3 a = Object().ToWorld(vertices.at(indices[first]));
        const Vec3 b = Object().ToWorld(vertices.at(indices[first + 1]));
        const Vec3 c = Object().ToWorld(vertices.at(indices[first + 2]));
        // The cross product's length is twice the area, hence the squared limit. Measured in world
        // space, it also drops triangles that the scale has flattened.
        const bool hasArea = glm::length(glm::cross(b - a, c - a)) > kSmallestSize * kSmallestSize;
        if (hasArea) pieces.emplace_back(Triangle{{a, b, c}});
    }
}

}  // namespace tallowin
