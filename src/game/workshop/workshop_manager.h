// The workshop as a place: shut or open, and the vehicles that stand on its lifts.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"
#include "game/core/singleton.h"

namespace tallowin {

class JobVehicle;
class VehiclePoint;

struct JobVehicleData {
    Ref<JobVehicle> Vehicle;
    Ref<VehiclePoint> Point;
};

class WorkshopManager : public Singleton<WorkshopManager> {
public:
    using VehiclePrefab = std::function<JobVehicle&()>;

    // Looks at the front from the street; on only while the workshop is revealed.
    Ref<SceneObject> WorkshopCamera;
    // What the front wears while the workshop is shut, and while it is open.
    Ref<SceneObject> defaultWall;
    Ref<SceneObject> wallWithEnabledWorkshop;
    Ref<SceneObject> movingWorkshopDoors;
    Vec3 movingWorkshopDoorsClosePosition{};
    Vec3 movingWorkshopDoorsOpenPosition{};
    Ref<SceneObject> mechanic;
    Ref<SceneObject> workshopBanner;
    // Saved jobs know their lift and their vehicle by its index here.
    std::vector<Ref<VehiclePoint>> jobVehiclePoints;
    std::vector<VehiclePrefab> jobVehiclePrefabs;

    bool IsWorkshopActive() const { return workshopIsActive; }
    void SetWorkshopActiveInstant(bool value);
    // Shuts the door, then rolls it up.
    Sequence PlayShowWorkshopSequence();

    // Both give null while every lift is taken. An index that stands for nothing, or for a lift that is taken, is
    // changed to one that will do.
    std::shared_ptr<JobVehicleData> SpawnRandomVehicleToJob(int& pointIndex, int& vehicleIndex, int& colorIndex);
    std::shared_ptr<JobVehicleData> SpawnVehicleToJob(int& pointIndex, int& vehicleIndex, int& colorIndex);
    void DestroyVehicle(const std::shared_ptr<JobVehicleData>& data);

    bool HasFreePoint() const { return jobVehicles.size() < jobVehiclePoints.size(); }
    // Null, and an index of -1, when there is none.
    VehiclePoint* FindFreePoint(int& index) const;
    const VehiclePrefab& GetRandomVehiclePrefab(int& index) const;

    void OnCreated() override;

private:
    bool IsFreePoint(int index) const;

    bool workshopIsActive = false;
    std::vector<std::shared_ptr<JobVehicleData>> jobVehicles;
};

}  // namespace tallowin
