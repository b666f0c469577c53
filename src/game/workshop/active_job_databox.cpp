/*
 * Takes a job from gathering parts through the timed repair to complete, and works out its cost
 * and income. Each change sets Status first, then raises StatusChanged and moves the lift, so
 * listeners already see the new state.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "game/catalogue/product_data.h"
#include "game/catalogue/product_manager.h"
#include "game/save/active_job_databox.h"
#include "game/workshop/job_vehicle.h"
#include "game/workshop/jobs_manager.h"
#include "game/workshop/workshop_manager.h"

namespace tallowin {
namespace {

constexpr float kSecondsAMinute = 60;
// A finished repair's timer rests here, however much time is thrown at it.
constexpr float kSpentTimer = -1;
constexpr float kRaisedIncome = 1.1f;

void MoveLift(const ActiveJobDatabox& job, bool up) {
    if (job.JobVehicleData && job.JobVehicleData->Point) job.JobVehicleData->Point->StartChangePositionTween(up);
}

}  // namespace

void ActiveJobDatabox::IncreaseOwnedProductCount(int value) {
    OwnedProductCount += value;
    // The status test lets the repair start once: parts added later raise the count but leave the
    // timer alone.
    if (OwnedProductCount < RequiredProductCount || Status != JobStatus::IncompleteProducts) return;

    Status = JobStatus::WaitingForComplete;
    Timer = JobsManager::GetRandomDurationForJob(JobDifficulty) * kSecondsAMinute;
    StatusChanged.Raise(*this);
    MoveLift(*this, /*up=*/true);
}

void ActiveJobDatabox::RegisterTimePassed(float passedTime) {
    if (Status != JobStatus::WaitingForComplete || Timer <= 0) return;

    // With 5 seconds left and 60 passed, -55 is raised to -1, and the job completes below.
    Timer = std::clamp(Timer - passedTime, kSpentTimer, std::numeric_limits<float>::max());
    if (Timer > 0) return;
    Status = JobStatus::Complete;
    StatusChanged.Raise(*this);
    MoveLift(*this, /*up=*/false);
}

float ActiveJobDatabox::GetCost() const {
    const ProductData* part = ProductManager::Instance().GetProductData(RequiredProductId);
    return part ? part->MyStorePrice() : 0;
}

// An accepted price of 12.34 gives 13.574 when upgraded, which rounds to 13.57.
float ActiveJobDatabox::GetIncome(bool upgraded) const {
    const float income = AcceptedPrice * (upgraded ? kRaisedIncome : 1);
    // The default rounding goes to the even cent on a tie.
    return std::nearbyint(income * 100) / 100;
}

}  // namespace tallowin
