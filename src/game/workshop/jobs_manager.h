// The workshop's jobs, from the accepted price through the part and the repair to the payment, and what a job may cost.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/event.h"
#include "game/core/singleton.h"
#include "game/save/active_job_databox.h"

namespace tallowin {

class Cardbox;
class GeneralProduct;
class JobClient;
class ProductData;

class JobsManager : public Singleton<JobsManager> {
public:
    using Job = std::shared_ptr<ActiveJobDatabox>;

    static inline Event<> OnAcceptJob;
    static inline Event<> CompleteAndClaimedJob;

    // Lifts are counted besides: no job is offered without one free.
    int MaxJobsCount = 5;

    // Brings the saved jobs back, with their vehicles and their clients.
    void Init();
    void UpdateJobs(float timePassed);
    void FrameTick() override;
    void OnDestroyed() override;

    // Oldest first.
    const std::vector<Job>& ActiveJobs() const { return jobsData; }
    bool HasAnyJobActive() const { return !jobsData.empty(); }
    // A lift is free and the workshop is not at its most jobs.
    bool HasRoomForJob() const;

    static float GetMinJobPriceForProduct(const ProductData& product);
    static float GetMaxJobPriceForProduct(const ProductData& product, JobDifficulty jobDifficulty);
    static int GetMaxMarginPerDifficulty(JobDifficulty jobDifficulty);
    // Asking more than this costs premium currency.
    static float GetJobPricePremiumStart(const ProductData& product, JobDifficulty jobDifficulty);
    // In minutes.
    static float GetRandomDurationForJob(JobDifficulty jobDifficulty);
    // None while no licence is owned.
    static std::optional<int> GetRandomProductIdForJob();

    void ShowJobNegotiationsScreen(JobClient& client);
    // Whether the job was taken on; without a free lift it is not, and the client is told nothing.
    bool OnAcceptedJob(JobClient& client, float acceptedPrice);
    void OnRejectedJob(JobClient& client);

    // Null without a free lift.
    Job AddNewJob(int requiredProductId, float acceptedPrice, int npcIndex);
    Job AddJob(Job job);
    int FindFirstFreeId() const;
    // The oldest job that is waiting for this part.
    bool TryGetJobWithProductType(const GeneralProduct& product, Job& job) const;
    // Credits one part at most, and leaves the box as it is.
    bool TryAddPartsFromCardbox(const Cardbox& cardbox, int& remainCountInCardbox);
    void SpeedUpActiveJob(ActiveJobDatabox& job);
    // Once the player has been paid. `upgraded` has no effect.
    void RegisterCompletedAndClaimedJob(const Job& job, bool upgraded);

private:
    // Puts the vehicle back on its lift, or on another where that one no longer exists.
    void RestoreJob(ActiveJobDatabox& job);
    void OnJobStatusChanged(ActiveJobDatabox& job);

    std::vector<Job> jobsData;
    bool init = false;
};

}  // namespace tallowin
