// Runs the store's services. Those that last are kept as saved records on the game clock: hires start again every
// morning and stop when their time is up, and permanent ones start with every run of the game.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "game/core/singleton.h"
#include "game/save/active_store_service_databox.h"
#include "game/services/run_service_context.h"
#include "game/services/store_service.h"

namespace tallowin {

class StoreServicesManager : public Singleton<StoreServicesManager> {
public:
    // After a purchase in the services tab.
    static inline Event<const StoreService&> OnServiceBuy;
    Event<const StoreService&> ServiceDidStarted;
    Event<const StoreService&> ServiceDidStopped;

    std::vector<std::unique_ptr<StoreService>> Services;

    // Once, when the save has loaded.
    void Init();

    const std::vector<ActiveStoreServiceDatabox>& ActiveStoreServices() const { return _activeStoreServices; }
    // Null when there is none.
    StoreService* GetByID(std::string_view id) const;
    bool IsServiceActive(const StoreService& service) const { return FindRecord(service) != nullptr; }
    bool CanRunService(const StoreService& service) const { return !IsServiceActive(service) && service.CanRun(); }
    // Takes no payment. A time-based service needs a RunWorkerServiceContext.
    void RunService(StoreService& service, const RunServiceContext& context);
    GameTimeSpan GetServiceTimeLeft(const StoreService& service) const;

    void FrameTick() override;

private:
    const ActiveStoreServiceDatabox* FindRecord(const StoreService& service) const;
    void Start(StoreService& service);
    void Stop(StoreService& service);
    void StartAndRecord(StoreService& service, GameTimeSpan duration, bool forceSave);
    void Restore(std::size_t index);
    void RemoveRecord(std::size_t index);
    void OnDayBegin();

    std::vector<ActiveStoreServiceDatabox> _activeStoreServices;
};

}  // namespace tallowin
