/*
 * Opens and shuts the workshop and puts vehicles on free lifts. jobVehicles has one entry for each
 * vehicle placed, and a lift is free while no entry points to it. SpawnVehicleToJob adds the entry
 * and DestroyVehicle removes it, so a vehicle taken away by other means would leave its lift
 * taken. Indexes go back to the caller by reference, to be kept with the job.
 */
#include "game/workshop/workshop_manager.h"

#include <algorithm>
#include <numeric>

#include "engine/scene/scene.h"
#include "game/core/utils.h"
#include "game/workshop/job_vehicle.h"

namespace tallowin {
namespace {

constexpr float kRollDoorTime = 1;
// Stands for nothing in any list.
constexpr int kNotChosen = -1;

template <class Item>
bool IsIndexOf(const std::vector<Item>& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

}  // namespace

void WorkshopManager::OnCreated() {
    Singleton::OnCreated();
    SetWorkshopActiveInstant(false);
}

void WorkshopManager::SetWorkshopActiveInstant(bool value) {
    workshopIsActive = value;
    defaultWall->SetActive(!value);
    wallWithEnabledWorkshop->SetActive(value);
    // A roll still under way would go on moving the door after it has been placed.
    Tween::KillAll(movingWorkshopDoors);
    movingWorkshopDoors->SetLocalPosition(value ? movingWorkshopDoorsOpenPosition : movingWorkshopDoorsClosePosition);
    mechanic->SetActive(value);
    workshopBanner->SetActive(value);
}

Sequence WorkshopManager::PlayShowWorkshopSequence() {
    // Happens on the call itself, while the roll waits until the sequence reaches its callback.
    movingWorkshopDoors->SetLocalPosition(movingWorkshopDoorsClosePosition);
    return Sequence(*this).AppendCallback(
        [this] { Tween::LocalMove(movingWorkshopDoors, movingWorkshopDoorsOpenPosition, kRollDoorTime); });
}

std::shared_ptr<JobVehicleData> WorkshopManager::SpawnRandomVehicleToJob(int& pointIndex, int& vehicleIndex,
                                                                         int& colorIndex) {
    pointIndex = vehicleIndex = colorIndex = kNotChosen;
    return SpawnVehicleToJob(pointIndex, vehicleIndex, colorIndex);
}

std::shared_ptr<JobVehicleData> WorkshopManager::SpawnVehicleToJob(int& pointIndex, int& vehicleIndex,
                                                                   int& colorIndex) {
    if (!HasFreePoint()) return nullptr;
    // FindFreePoint cannot give null here: each entry takes one lift and there are fewer entries
    // than lifts. The index passed in is overwritten only if its lift cannot be used.
    VehiclePoint& point = IsFreePoint(pointIndex) ? *jobVehiclePoints[pointIndex] : *FindFreePoint(pointIndex);
    const VehiclePrefab& prefab = IsIndexOf(jobVehiclePrefabs, vehicleIndex) ? jobVehiclePrefabs[vehicleIndex]
                                                                             : GetRandomVehiclePrefab(vehicleIndex);

    JobVehicle& vehicle = Scene::Spawn([&]() -> JobVehicle& {
        JobVehicle& built = prefab();
        built.Object().SetParent(Object());
        built.Object().SetPose(point.Object());
        return built;
    });
    if (IsIndexOf(vehicle.colors, colorIndex)) {
        vehicle.SetBodyColor(colorIndex);
    } else {
        vehicle.SetRandomBodyColor(colorIndex);
    }

    point.SetVehicle(vehicle);
    point.SetPositionInstant(/*up=*/false);
    // This entry is what marks the lift as taken.
    return jobVehicles.emplace_back(std::make_shared<JobVehicleData>(JobVehicleData{vehicle, point}));
}

void WorkshopManager::DestroyVehicle(const std::shared_ptr<JobVehicleData>& data) {
    if (!data) return;
    if (data->Vehicle) data->Vehicle->Object().Destroy();
    // Removed even if the vehicle itself is already gone, so the lift is freed either way.
    std::erase(jobVehicles, data);
}

bool WorkshopManager::IsFreePoint(int index) const {
    const auto standsThere = [&](const auto& data) { return data->Point == jobVehiclePoints[index]; };
    // The range test has to come first, as standsThere indexes the list unchecked.
    return IsIndexOf(jobVehiclePoints, index) && std::ranges::none_of(jobVehicles, standsThere);
}

VehiclePoint* WorkshopManager::FindFreePoint(int& index) const {
    std::vector<int> order(jobVehiclePoints.size());
    std::iota(order.begin(), order.end(), 0);
    Utils::ShuffleList(order);

    // With 3 lifts shuffled to 2, 0, 1 and lift 2 taken, index becomes 0.
    const auto found = std::ranges::find_if(order, [this](int candidate) { return IsFreePoint(candidate); });
    index = found == order.end() ? kNotChosen : *found;
    return found == order.end() ? nullptr : jobVehiclePoints[index].Get();
}

const WorkshopManager::VehiclePrefab& WorkshopManager::GetRandomVehiclePrefab(int& index) const {
    // Needs at least one prefab, since the result is used as an index at once.
    index = Random::Range(0, static_cast<int>(jobVehiclePrefabs.size()));
    return jobVehiclePrefabs[index];
}

}  // namespace tallowin
