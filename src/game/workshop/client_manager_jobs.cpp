// The client manager's share of the workshop: it brings those who offer a job, brings back those whose jobs are open,
// and sends them all home whenever day turns to night or night to day.
#include <algorithm>

#include "engine/scene/random.h"
#include "game/clients/client_manager.h"
#include "game/clients/client_spawner.h"
#include "game/clients/store_client.h"
#include "game/core/game_manager.h"
#include "game/core/game_time_manager.h"
#include "game/store/store.h"
#include "game/workshop/job_client.h"
#include "game/workshop/jobs_manager.h"
#include "game/workshop/workshop_manager.h"
#include "platform/log.h"

namespace tallowin {
namespace {

// A job client who would follow a shopper closer than this is put off.
constexpr double kLeastTimeAfterShopper = 2;
constexpr float kJobClientPostponement = 3;
constexpr int kRespawnFrames = 2;

bool HoldsPoint(const std::vector<Ref<JobClient>>& clients, const Ref<SceneObject>& point) {
    return std::ranges::any_of(clients, [&](const Ref<JobClient>& client) { return client->WaitingPoint == point; });
}

}  // namespace

void ClientManager::SpawnJobOfferingClients() {
    if (!IsJobClientsSpawningEnabled || !store->IsOpen() || !jobClientTimer.IsDue()) return;
    if (clientTimer.lastSpawnTime != SpawnTimer::kNever && clientTimer.SinceLastSpawn() < kLeastTimeAfterShopper) {
        jobClientTimer.nextSpawnTimeout += kJobClientPostponement;
    } else if (TryGenerateJobOfferingClient()) {
        jobClientTimer.Restart();
    }
}

bool ClientManager::TryGenerateJobOfferingClient() {
    const JobsManager& jobs = JobsManager::Instance();
    // Every open job keeps its lift and its place, whether or not its client is back yet.
    const std::size_t taken = jobOfferingClients.size() + std::max(waitingJobClients.size(), jobs.ActiveJobs().size());
    const std::size_t lifts = WorkshopManager::Instance().jobVehiclePoints.size();
    if (std::cmp_greater_equal(taken, jobs.MaxJobsCount) || taken >= lifts) return false;
    const std::optional<int> part = JobsManager::GetRandomProductIdForJob();
    if (!part) return false;

    int npcIndex = 0;
    auto& client = ClientSpawner->SpawnNextClient(npcIndex).Object().Get<JobClient>();
    client.Init(npcIndex);
    client.SetWantedProductId(*part);
    SceneObject* point = FindRandomFreeJobPoint();
    if (!point || !client.StartMoveToWaitingPoint(*point)) {
        client.Object().Destroy();
        return false;
    }
    jobOfferingClients.emplace_back(client);
    return true;
}

SceneObject* ClientManager::FindRandomFreeJobPoint() const {
    std::vector<Ref<SceneObject>> free;
    for (const Ref<SceneObject>& point : jobClientsWaitingPoints) {
        if (!HoldsPoint(waitingJobClients, point) && !HoldsPoint(jobOfferingClients, point)) free.push_back(point);
    }
    Log::Info("FindRandomFreeJobPoint length: {}", free.size());
    if (free.empty()) return nullptr;
    return free[Random::Range(0, static_cast<int>(free.size()))].Get();
}

void ClientManager::MoveClientFromOfferingJobToWaiting(JobClient& jobClient) {
    std::erase(jobOfferingClients, Ref<JobClient>(jobClient));
    waitingJobClients.emplace_back(jobClient);
}

void ClientManager::SendJobClientsOutShop() {
    for (const Ref<JobClient>& client : waitingJobClients) client->SetShouldLeave(true);
    for (const Ref<JobClient>& client : jobOfferingClients) client->SetShouldLeave(true);
}

void ClientManager::SpawnActiveJobsWaitingClients(const std::vector<std::shared_ptr<ActiveJobDatabox>>& /*jobs*/) {
    // The list is read when the clients come, by which time a job may have been paid.
    GameManager::Instance().DelayedFrameAction(kRespawnFrames, [self = Ref<ClientManager>(*this)] {
        if (self) self->SpawnWaitingClientsNow();
    });
}

void ClientManager::SpawnWaitingClientsNow() {
    if (GameTimeManager::Instance().CurrentDayState == DayStateType::Night) return;
    for (const std::shared_ptr<ActiveJobDatabox>& job : JobsManager::Instance().ActiveJobs()) {
        const auto tracks = [&](const Ref<JobClient>& client) { return client->GetJobData() == job; };
        if (std::ranges::any_of(waitingJobClients, tracks)) continue;

        // A look that the game no longer has gives way to the first one, and keeps it from then on.
        if (job->NpcIndex < 0 || job->NpcIndex >= std::ssize(ClientSpawner->ClientPrefabs)) job->NpcIndex = 0;
        auto& client = ClientSpawner->SpawnClient(job->NpcIndex).Object().Get<JobClient>();
        client.Init(job->NpcIndex);
        client.SetTracingJob(job);
        // Every job has its client back: where all places are taken, they share one.
        SceneObject* point = FindRandomFreeJobPoint();
        if (!point && !jobClientsWaitingPoints.empty()) {
            point = jobClientsWaitingPoints[Random::Range(0, std::ssize(jobClientsWaitingPoints))].Get();
        }
        if (!point || !client.StartMoveToWaitingPoint(*point)) {
            client.Object().Destroy();
            continue;
        }
        waitingJobClients.emplace_back(client);
    }
}

}  // namespace tallowin
