/*
 * Answers path and position queries, carves obstacles into the mesh and walks the agents over it.
 * Queries reach the mesh through CurrentMesh, which carves first if an obstacle has come or gone,
 * so no answer rests on stale holes. Tick does the same by flag or by timer, then moves the agents
 * in equal short steps. Build swaps the colliders under the mesh and ends in Carve, which does the
 * rebuilding for both.
 */
#include "engine/navigation/navigation.h"

#include <algorithm>
#include <cmath>

#include "engine/navigation/walk.h"
#include "engine/physics/collider_index.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace tallowin {
namespace {

// An end of a path that is farther than this from the mesh makes the path invalid.
constexpr float kPathEndReach = 2;
// In real seconds: an obstacle on the move would otherwise rebuild tiles on every frame.
constexpr float kCarvingInterval = 0.25f;
constexpr float kLongestAgentStep = 0.04f;
// In a shorter step, rounding would swamp the agents' velocities.
constexpr float kShortestAgentStep = 1e-5f;

}  // namespace

Navigation::Navigation() : mesh(std::make_unique<NavMesh>()) {}

Navigation::~Navigation() = default;

NavPath Navigation::CalculatePath(Vec3 from, Vec3 to) {
    Route route(CurrentMesh());
    for (const Vec3& end : {from, to}) {
        // The route works at height 0, so this is where an end too high above the ground is turned
        // down.
        if (glm::distance(mesh->OnGround(end), end) > kPathEndReach) return {};
    }
    NavPath path{route.Plan(from, to, kPathEndReach)};
    if (path.status == PathStatus::Invalid) return path;

    path.corners.push_back(route.Position().point);
    path.corners.insert(path.corners.end(), route.Corners().begin(), route.Corners().end());
    // The route lists a limited number of corners, so a long one can stop short of its end. With
    // no corners the end is added even if it equals the start, so a valid path has at least two
    // points.
    if (route.Corners().empty() || path.corners.back() != route.End()) path.corners.push_back(route.End());
    // Heights come last, since the comparison with the route's end above holds only at height 0.
    for (Vec3& corner : path.corners) corner = mesh->OnGround(corner);
    return path;
}

std::optional<Vec3> Navigation::SamplePosition(Vec3 point, float maxDistance) {
    const auto spot = CurrentMesh().NearestSpot(point, maxDistance);
    if (!spot) return std::nullopt;
    const Vec3 nearest = mesh->OnGround(spot->point);
    // Measured again with the ground's height: a spot 3 away on the flat and 4 below is 5 away.
    return glm::distance(nearest, point) <= maxDistance ? std::optional(nearest) : std::nullopt;
}

void Navigation::Build(const NavMeshSettings& settings) {
    Scene::Get().Wake();
    std::vector<std::uint64_t> carriedByAgents;
    for (const NavMeshAgent* agent : agents) {
        // An agent's own colliders would otherwise shape the mesh he walks on.
        for (const Collider* collider : agent->Object().FindAllInChildren<Collider>()) {
            carriedByAgents.push_back(collider->Serial());
        }
    }
    std::ranges::sort(carriedByAgents);

    const Vec3 far{std::numeric_limits<float>::max()};
    std::vector<NavSolid> solids;
    for (const auto* proxy : Physics::Get().SyncedIndex().Within({-far, far}, settings.layers, Triggers::Ignore)) {
        // A wall is often destroyed in the same breath as the mesh is rebuilt.
        if (proxy->IsDynamic() || proxy->collider->IsCharacter() || proxy->collider->IsDestroyPending()) continue;
        if (std::ranges::binary_search(carriedByAgents, proxy->serial)) continue;
        for (const Convex& piece : proxy->pieces) solids.emplace_back(piece, /*canBeGround=*/true);
    }
    mesh->SetColliders(settings, solids);
    Carve();
}

void Navigation::Carve() {
    std::vector<NavSolid> solids;
    for (const NavMeshObstacle* obstacle : obstacles) {
        const SceneObject& object = obstacle->Object();
        // A mirrored object has a negative scale: size 2 at scale -3 gives a half size of 3.
        const Vec3 halfSize = glm::abs(obstacle->size * object.Scale()) * 0.5f;
        if (halfSize == Vec3{}) continue;
        solids.emplace_back(OrientedBox{object.ToWorld(obstacle->centre), halfSize, object.Rotation()},
                            /*canBeGround=*/false);
    }
    mesh->SetObstacles(solids);
    mesh->RebuildChangedTiles();
    obstaclesChanged = false;
    timeSinceCarving = 0;
}

const NavMesh& Navigation::CurrentMesh() {
    if (obstaclesChanged) Carve();
    return *mesh;
}

void Navigation::Tick() {
    timeSinceCarving += Time::UnscaledDelta();
    if (obstaclesChanged || timeSinceCarving >= kCarvingInterval) Carve();

    if (Time::Delta() < kShortestAgentStep) return;
    // Rounded up, so a step never exceeds the limit: 0.1 s gives 2.5, hence 3 steps of 0.033 s.
    const int steps = static_cast<int>(std::ceil(Time::Delta() / kLongestAgentStep));
    for (int step = 0; step < steps; ++step) MoveAgents(Time::Delta() / static_cast<float>(steps));
}

void Navigation::MoveAgents(float seconds) {
    const auto describe = [](const NavMeshAgent& agent) {
        return Pedestrian{Flat(agent.Object().Position()), agent.Velocity(), agent.radius};
    };
    // Entry i describes agent i, so the list of agents must keep its order and length throughout
    // the loop below.
    std::vector<Pedestrian> crowd;
    for (const NavMeshAgent* agent : agents) crowd.push_back(describe(*agent));

    for (std::size_t i = 0; i < agents.size(); ++i) {
        NavMeshAgent& agent = *agents[i];
        if (!agent.walk) continue;
        agent.walk->Advance(seconds, crowd);
        if (agent.walk->IsOver()) agent.ResetPath();
        // Those who move later in this step steer by where he is now.
        crowd[i] = describe(agent);
    }
}

}  // namespace tallowin
