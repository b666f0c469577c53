/*
 * Runs the workshop's jobs as shared records in one list, jobsData, which is also what goes to the
 * saver. A job enters through OnAcceptedJob, AddNewJob and AddJob, gets its part through
 * TryAddPartsFromCardbox, has time passed to it on each frame and leaves in
 * RegisterCompletedAndClaimedJob. WorkshopManager supplies the vehicle and the lift. Init has to
 * run first, since UpdateJobs does nothing before it and status changes are not yet heard. The
 * price, duration and product helpers are static and do not touch the list.
 */
#include "game/workshop/jobs_manager.h"

#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>

#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "game/catalogue/license_data.h"
#include "game/catalogue/product_data.h"
#include "game/catalogue/product_manager.h"
#include "game/clients/client_manager.h"
#include "game/clients/store_client.h"
#include "game/core/game_manager.h"
#include "game/hud/main_ui_manager.h"
#include "game/save/data_saver.h"
#include "game/store/boxes/cardbox.h"
#include "game/workshop/job_client.h"
#include "game/workshop/job_screens.h"
#include "game/workshop/job_vehicle.h"
#include "game/workshop/workshop_manager.h"
#include "platform/log.h"

namespace tallowin {
namespace {

constexpr float kPremiumStartShare = 0.5f;

struct DurationRange {
    float shortest;
    float longest;
};

// Minutes of repair.
DurationRange DurationRangeOf(JobDifficulty jobDifficulty) {
    switch (jobDifficulty) {
        case JobDifficulty::Easy: return {2, 6};
        case JobDifficulty::Medium: return {6, 10};
        case JobDifficulty::Hard: return {10, 14};
    }
    throw std::out_of_range("jobDifficulty");
}

}  // namespace

void JobsManager::Init() {
    jobsData = DataSaver::Instance().LoadActiveJobs();
    ClientManager::Instance().SpawnActiveJobsWaitingClients(jobsData);
    // Those who can keep their lift go first, so that none is pushed off it by one whose lift has gone.
    std::vector<Job> movedJobs;
    std::set<int> keptLifts;
    const int lifts = static_cast<int>(WorkshopManager::Instance().jobVehiclePoints.size());
    for (const Job& job : jobsData) {
        const int lift = job->JobVehiclePointIndex;
        // The insert fails when an earlier job already holds the lift. With 3 lifts and jobs saved
        // on 1, 1 and 7, the first keeps lift 1 and the other two wait for the second pass.
        if (lift >= 0 && lift < lifts && keptLifts.insert(lift).second) {
            RestoreJob(*job);
        } else {
            movedJobs.push_back(job);
        }
    }
    for (const Job& job : movedJobs) RestoreJob(*job);
    // Subscribed after the restoring, so a status event raised meanwhile starts no save of a
    // half-restored list.
    ActiveJobDatabox::StatusChanged.Subscribe(*this, &JobsManager::OnJobStatusChanged);
    init = true;
}

void JobsManager::OnDestroyed() {
    ActiveJobDatabox::StatusChanged.Unsubscribe(*this, &JobsManager::OnJobStatusChanged);
}

void JobsManager::RestoreJob(ActiveJobDatabox& job) {
    // A save can hold a repair that has run out without being marked so; it would never finish otherwise.
    if (job.Status == JobStatus::WaitingForComplete && job.Timer <= 0) job.Status = JobStatus::Complete;

    // The indexes go in by reference: where the saved lift, model or colour cannot be used, the
    // record takes on the one chosen instead, and the next save holds it.
    job.JobVehicleData = WorkshopManager::Instance().SpawnVehicleToJob(job.JobVehiclePointIndex, job.JobVehicleIndex,
                                                                       job.JobVehicleColorIndex);
    if (!job.JobVehicleData) {
        // The job stays in jobsData without a vehicle and still counts towards MaxJobsCount.
        Log::Warning("No lift is free for the saved job {}", job.Id);
        return;
    }
    // A spawned vehicle starts with the arm down, so only a repair in progress needs it raised.
    if (job.Status == JobStatus::WaitingForComplete) job.JobVehicleData->Point->SetPositionInstant(/*up=*/true);
}

void JobsManager::FrameTick() {
    UpdateJobs(Time::Delta());
}

void JobsManager::UpdateJobs(float timePassed) {
    if (!init) return;
    // A copy, so that no handler can pull the list from under the loop.
    const std::vector<Job> jobs = jobsData;
    // The copied pointers also keep a job alive if a handler removes it during its own call.
    for (const Job& job : jobs) job->RegisterTimePassed(timePassed);
}

void JobsManager::OnJobStatusChanged(ActiveJobDatabox& /*job*/) {
    // The records are the save's own, so this only has the next save written.
    DataSaver::Instance().SaveActiveJobs(jobsData, /*force=*/false);
}

bool JobsManager::HasRoomForJob() const {
    return std::ssize(jobsData) < MaxJobsCount && WorkshopManager::Instance().HasFreePoint();
}

float JobsManager::GetMinJobPriceForProduct(const ProductData& product) {
    return product.MaxValue();
}

float JobsManager::GetMaxJobPriceForProduct(const ProductData& product, JobDifficulty jobDifficulty) {
    return product.MaxValue() * static_cast<float>(GetMaxMarginPerDifficulty(jobDifficulty));
}

int JobsManager::GetMaxMarginPerDifficulty(JobDifficulty jobDifficulty) {
    const int difficulty = static_cast<int>(jobDifficulty);
    if (difficulty < 0 || difficulty > static_cast<int>(JobDifficulty::Hard)) throw std::out_of_range("jobDifficulty");
    // Values 0, 1 and 2 give 2, 4 and 6, the factor on MaxValue for the dearest price.
    return 2 * difficulty + 2;
}

float JobsManager::GetJobPricePremiumStart(const ProductData& product, JobDifficulty jobDifficulty) {
    const float min = GetMinJobPriceForProduct(product);
    const float max = GetMaxJobPriceForProduct(product, jobDifficulty);
    // With a MaxValue of 100 and a margin of 4, min is 100 and max 400, so the premium part starts
    // at 250.
    return min + (max - min) * kPremiumStartShare;
}

float JobsManager::GetRandomDurationForJob(JobDifficulty jobDifficulty) {
    const DurationRange range = DurationRangeOf(jobDifficulty);
    return Random::Range(range.shortest, range.longest);
}

std::optional<int> JobsManager::GetRandomProductIdForJob() {
    std::vector<const GeneralProduct*> parts;
    for (const ProductLicenseData* license : ProductManager::Instance().LicensedProducts) {
        if (license->IsUnlocked())
            parts.insert(parts.end(), license->licensedProducts.begin(), license->licensedProducts.end());
    }
    // Without this the line below would index an empty list.
    if (parts.empty()) return std::nullopt;
    return parts[Random::Range(0, static_cast<int>(parts.size()))]->productId;
}

void JobsManager::ShowJobNegotiationsScreen(JobClient& client) {
    GameManager::Instance().mainUIManager->ShowJobNegotiations(
        {client, [this](JobClient& c, float price) { return OnAcceptedJob(c, price); },
         [this](JobClient& c) { OnRejectedJob(c); }});
}

bool JobsManager::OnAcceptedJob(JobClient& client, float acceptedPrice) {
    if (!client.WantedProductId) {
        client.OnRejectJob();
        return false;
    }
    const Job job = AddNewJob(*client.WantedProductId, acceptedPrice, client.storeClient->NpcIndex);
    if (!job) {
        // The workshop filled up while they talked: the client goes, and nothing is charged.
        client.OnRejectJob();
        return false;
    }
    client.OnAcceptJob(job);
    OnAcceptJob.Raise();
    return true;
}

void JobsManager::OnRejectedJob(JobClient& client) {
    client.OnRejectJob();
}

JobsManager::Job JobsManager::AddNewJob(int requiredProductId, float acceptedPrice, int npcIndex) {
    // The check comes before the spawn, so that a full workshop gets neither a vehicle nor a
    // record.
    if (!HasRoomForJob()) return nullptr;
    auto job = std::make_shared<ActiveJobDatabox>();
    // Writes the chosen lift, model and colour into the record, from which RestoreJob can rebuild
    // the same vehicle.
    job->JobVehicleData = WorkshopManager::Instance().SpawnRandomVehicleToJob(
        job->JobVehiclePointIndex, job->JobVehicleIndex, job->JobVehicleColorIndex);
    job->Id = FindFirstFreeId();
    job->JobDifficulty = JobDifficulty::Easy;
    job->Status = JobStatus::IncompleteProducts;
    job->RequiredProductId = requiredProductId;
    job->RequiredProductCount = 1;
    job->OwnedProductCount = 0;
    job->NpcIndex = npcIndex;
    job->Timer = 0;
    job->AcceptedPrice = acceptedPrice;
    // AddJob hands the list to the saver, so the record has to be filled in by now.
    return AddJob(job);
}

JobsManager::Job JobsManager::AddJob(Job job) {
    jobsData.push_back(job);
    DataSaver::Instance().SaveActiveJobs(jobsData, /*force=*/false);
    return job;
}

int JobsManager::FindFirstFreeId() const {
    // Ids are reused: with 0, 1 and 3 in the list the next is 2, and a claimed job's id is free
    // again.
    int id = 0;
    while (std::ranges::any_of(jobsData, [id](const Job& job) { return job->Id == id; })) ++id;
    return id;
}

bool JobsManager::TryGetJobWithProductType(const GeneralProduct& product, Job& job) const {
    const auto waits = [&](const Job& candidate) {
        return candidate->RequiredProductId == product.productId && candidate->Status == JobStatus::IncompleteProducts;
    };
    const auto found = std::ranges::find_if(jobsData, waits);
    if (found == jobsData.end()) return false;
    job = *found;
    return true;
}

bool JobsManager::TryAddPartsFromCardbox(const Cardbox& cardbox, int& remainCountInCardbox) {
    const int inBox = cardbox.GetProductsNumber();
    // Set before any return, so a refusal reports the full count.
    remainCountInCardbox = inBox;
    Log::Info("TryAddPartsFromCardbox 1");

    Job job;
    const GeneralProduct* product = cardbox.GetProductData();
    const bool found = product && TryGetJobWithProductType(*product, job);
    Log::Info("TryAddPartsFromCardbox TryGetJobWithProductType {}", found ? "true" : "false");
    if (!found) return false;
    Log::Info("TryAddPartsFromCardbox countInCardbox > 0 {}", inBox > 0 ? "true" : "false");
    if (inBox < 1) return false;
    const bool missing = job->OwnedProductCount < job->RequiredProductCount;
    Log::Info("TryAddPartsFromCardbox activeJobDatabox.OwnedProductCount < activeJobDatabox.RequiredProductCount {}",
              missing ? "true" : "false");
    if (!missing) return false;

    // One part for each box that comes.
    const int added = std::min({job->RequiredProductCount - job->OwnedProductCount, inBox, 1});
    // With 1 required, 0 owned and 4 in the box, 1 is credited and 3 are reported as left; the box
    // itself is not changed.
    job->IncreaseOwnedProductCount(added);
    remainCountInCardbox = inBox - added;
    return true;
}

void JobsManager::SpeedUpActiveJob(ActiveJobDatabox& job) {
    // The largest float outlasts whatever time is left, and goes through the same call as
    // UpdateJobs, so both ways of finishing share one path.
    job.RegisterTimePassed(std::numeric_limits<float>::max());
}

void JobsManager::RegisterCompletedAndClaimedJob(const Job& job, bool /*upgraded*/) {
    const auto found = std::ranges::find(jobsData, job);
    // A second claim of the same job no longer finds it and ends here, so it is not counted twice.
    if (!job || found == jobsData.end()) return;

    // Done before the erase because job may refer to the very element of the list that goes; after
    // it neither job nor found may be used. It also frees the lift before listeners hear of the
    // claim.
    WorkshopManager::Instance().DestroyVehicle(job->JobVehicleData);
    jobsData.erase(found);
    DataSaver& saver = DataSaver::Instance();
    saver.IncreaseCompletedJobsCount();
    saver.SaveActiveJobs(jobsData, /*force=*/true);
    CompleteAndClaimedJob.Raise();
}

}  // namespace tallowin
