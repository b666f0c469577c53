#include "engine/navigation/walk.h"

#include <algorithm>
#include <cmath>

namespace tallowin {
namespace {

// How far a walker looks for the mesh when it has gone from under him or from under his goal.
constexpr float kReplanReach = 10;
constexpr float kSamePlace = 2e-3f;
constexpr float kLookAheadTime = 1.2f;
constexpr float kNoticeDistance = 4;
// Over this last stretch he walks straight in, or momentum could keep him circling the goal.
constexpr float kFinalApproach = 0.4f;
constexpr float kPatience = 1;
// Progress is getting nearer by what he could walk in this time.
constexpr float kProgressTime = 0.15f;
constexpr float kSqueezeDistance = 1;
constexpr float kSlowestTurningSpeed = 0.1f;
// Feeling for the ground goes through every solid of a tile, so it is done again only once the walker has gone this
// far: on a ramp the height is then out by a centimetre at most.
constexpr float kGroundFeltWithin = 0.05f;

Vec3 Towards(Vec3 from, Vec3 to, float maxChange) {
    const float distance = glm::distance(from, to);
    return distance <= maxChange ? to : from + (to - from) * (maxChange / distance);
}

}  // namespace

Walk::Walk(const NavMeshAgent& agent, const NavMesh& mesh, Vec3 goal, Vec3 velocity)
    : agent(agent), mesh(mesh), route(mesh), goal(goal), velocity(velocity) {
    Plan();
}

void Walk::Plan() {
    position = Flat(agent.Object().Position());
    meshVersion = mesh.Version();
    groundFeltAt.reset();
    over = route.Plan(position, goal, kReplanReach) == PathStatus::Invalid;
    remainingAtLastProgress = RemainingDistance();
    squeezeUntil = std::numeric_limits<float>::max();
}

float Walk::RemainingDistance() const {
    return over ? 0 : glm::distance(position, route.Position().point) + route.Length();
}

void Walk::Advance(float seconds, std::span<const Pedestrian> crowd) {
    SceneObject& object = agent.Object();
    const bool teleported = glm::distance(Flat(object.Position()), position) > kSamePlace;
    if (teleported || meshVersion != mesh.Version()) Plan();
    if (over) return;

    const Vec3 before = position;
    if (glm::distance(position, route.Position().point) > kSamePlace) {
        position = Towards(position, route.Position().point, agent.speed * seconds);
    } else if (route.Corners().empty()) {
        position = route.End();
        over = true;
    } else {
        Steer(seconds, crowd);
    }
    velocity = (position - before) / seconds;
    WatchProgress(seconds);
    object.SetPosition(position + kUp * GroundHeight(position + kUp * object.Position().y));
    Turn(seconds);
}

float Walk::GroundHeight(Vec3 standing) {
    if (!groundFeltAt || glm::distance(*groundFeltAt, Flat(standing)) > kGroundFeltWithin) {
        groundFeltAt = Flat(standing);
        groundHeight = mesh.OnGround(standing).y;
    }
    return groundHeight;
}

void Walk::Steer(float seconds, std::span<const Pedestrian> crowd) {
    const float remaining = RemainingDistance();
    const Vec3 corner = route.Corners().front();
    const float brakingSpeed = std::sqrt(2 * agent.acceleration * remaining);
    const float speed = std::min(agent.speed, brakingSpeed);
    const float speedChange = agent.acceleration * seconds;

    if (remaining < kFinalApproach || remaining > squeezeUntil) {
        route.MoveTowards(Towards(position, corner, std::min(speed, glm::length(velocity) + speedChange) * seconds));
    } else {
        const Vec3 wanted = AvoidOthers(Normalized(corner - position) * speed, crowd);
        route.MoveTowards(position + Towards(velocity, wanted, speedChange) * seconds);
    }
    position = route.Position().point;
}

Vec3 Walk::AvoidOthers(Vec3 wanted, std::span<const Pedestrian> crowd) const {
    std::vector<Pedestrian> others;
    for (const Pedestrian& other : crowd) {
        const float distance = glm::distance(other.position, position);
        // There is no way round one who stands on the goal.
        const bool onGoal = other.velocity == Vec3{} && glm::distance(other.position, route.End()) < agent.radius;
        if (distance > kSamePlace && distance < kNoticeDistance && !onGoal) others.push_back(other);
    }
    if (others.empty()) return wanted;
    const float seconds = std::min(kLookAheadTime, RemainingDistance() / agent.speed);
    return Avoid({position, wanted, agent.radius}, others, seconds, mesh, route.Position());
}

void Walk::WatchProgress(float seconds) {
    const float remaining = RemainingDistance();
    timeWithoutProgress += seconds;
    if (remaining < remainingAtLastProgress - agent.speed * kProgressTime) {
        remainingAtLastProgress = remaining;
        timeWithoutProgress = 0;
    }
    if (timeWithoutProgress > kPatience) {
        squeezeUntil = std::min(remaining, remainingAtLastProgress) - kSqueezeDistance;
    } else if (remaining <= squeezeUntil) {
        squeezeUntil = std::numeric_limits<float>::max();
    }
}

void Walk::Turn(float seconds) const {
    if (glm::length(velocity) < kSlowestTurningSpeed) return;
    const float yaw = agent.Object().Euler().y;
    const float heading = glm::degrees(std::atan2(velocity.x, velocity.z));
    const float most = agent.angularSpeed * seconds;
    agent.Object().SetEuler({0, yaw + std::clamp(DeltaAngle(yaw, heading), -most, most), 0});
}

}  // namespace tallowin
