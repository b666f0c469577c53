// The record of a workshop job, which is also the job itself: the workshop and the save share one object, so whatever
// changes in it goes out with the next save. The names of members are their stored names.
#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/event.h"
#include "game/save/save_limits.h"

namespace tallowin {

struct JobVehicleData;

enum class JobDifficulty { Easy = 0, Medium = 1, Hard = 2 };
enum class JobStatus { IncompleteProducts = 0, WaitingForComplete = 1, Complete = 2 };

struct ActiveJobDatabox {
    static constexpr std::string_view kRecordName = "ActiveJobDatabox";

    static inline Event<ActiveJobDatabox&> StatusChanged;

    int Id = 0;
    tallowin::JobDifficulty JobDifficulty = tallowin::JobDifficulty::Easy;
    JobStatus Status = JobStatus::IncompleteProducts;
    int RequiredProductId = 0;
    int RequiredProductCount = 0;
    int OwnedProductCount = 0;
    // Seconds left of the repair.
    float Timer = 0;
    float AcceptedPrice = 0;
    int NpcIndex = 0;
    int JobVehiclePointIndex = 0;
    int JobVehicleIndex = 0;
    int JobVehicleColorIndex = 0;
    // Not stored: the vehicle and its lift, null until the workshop has spawned it.
    std::shared_ptr<tallowin::JobVehicleData> JobVehicleData;

    // What the workshop does with the record: workshop/active_job_databox.cpp.

    // Parts have come; once they are all there the repair starts.
    void IncreaseOwnedProductCount(int value);
    void RegisterTimePassed(float passedTime);
    // What the part sells for in the store now.
    float GetCost() const;
    // What the client pays, with the raise that the player may have bought.
    float GetIncome(bool upgraded) const;

    void Members(auto& member) {
        member("Id", Id, save_limits::kId);
        member("JobDifficulty", JobDifficulty, Limits{0, static_cast<int>(tallowin::JobDifficulty::Hard)});
        member("Status", Status, Essential{0, static_cast<int>(JobStatus::Complete)});
        member("RequiredProductId", RequiredProductId, save_limits::kId);
        member("RequiredProductCount", RequiredProductCount, save_limits::kPieces);
        member("OwnedProductCount", OwnedProductCount, save_limits::kPieces);
        member("Timer", Timer, save_limits::kTimer);
        member("AcceptedPrice", AcceptedPrice, save_limits::kDollars);
        member("NpcIndex", NpcIndex, save_limits::kRank);
        member("JobVehiclePointIndex", JobVehiclePointIndex, save_limits::kRank);
        member("JobVehicleIndex", JobVehicleIndex, save_limits::kRank);
        member("JobVehicleColorIndex", JobVehicleColorIndex, save_limits::kRank);
    }
};

}  // namespace tallowin
