/*
 * Starts and stops store services and keeps a saved record for each one that lasts. A service is
 * active exactly as long as it has a record, and that is what the views ask about. RunService adds
 * records, FrameTick removes those whose time is up on the game clock, OnDayBegin starts hires
 * again, and Init rebuilds the running services from the save. Other code follows along through
 * the start and stop events.
 */
#include "game/services/store_services_manager.h"

#include <algorithm>

#include "game/core/game_time_manager.h"
#include "game/save/data_saver.h"
#include "platform/log.h"

namespace tallowin {
namespace {

// Zero or negative once the end has passed: with 6 hours to go it gives 6 hours, and an hour after
// the end it gives minus one.
GameTimeSpan::Duration TimeLeftOn(const ActiveStoreServiceDatabox& record) {
    return record.End.AsTimeSpan() - GameTimeManager::Instance().Now().AsTimeSpan();
}

// A permanent service's record has an end as well, but it is not looked at here, so such a service
// does not run out.
bool HasRunOut(const StoreService& service, const ActiveStoreServiceDatabox& record) {
    return service.ServiceType == StoreServiceType::TimeBasedService && TimeLeftOn(record).count() <= 0;
}

}  // namespace

void StoreServicesManager::Init() {
    _activeStoreServices = DataSaver::Instance().LoadActiveStoreServices();
    // Goes from the back, because removing a record shifts only those after it, which are already
    // done. Of two records with the same id the first survives: for A, B, A, index 2 is removed
    // and index 0 is started.
    for (std::size_t i = _activeStoreServices.size(); i-- > 0;) Restore(i);
    GameTimeManager::DayBegin.Subscribe(*this, &StoreServicesManager::OnDayBegin);
}

void StoreServicesManager::Restore(std::size_t index) {
    // Refers into the vector, so each branch must be done with the record before RemoveRecord
    // erases it.
    const ActiveStoreServiceDatabox& record = _activeStoreServices[index];
    StoreService* service = GetByID(record.ServiceID);
    if (!service) {
        Log::Error("Couldn't find service with id: {}. Removing entry from active store services", record.ServiceID);
        RemoveRecord(index);
    } else if (service->ServiceType == StoreServiceType::Instant) {
        Log::Error(
            "Service with id: {} is not set as TimeBasedService or Permanent. Removing entry from active store "
            "services",
            record.ServiceID);
        RemoveRecord(index);
    } else if (FindRecord(*service) != &record) {
        Log::Warning("Service with id: {} is saved twice. Removing entry from active store services", record.ServiceID);
        RemoveRecord(index);
    } else if (HasRunOut(*service, record)) {
        RemoveRecord(index);
        // Init has not started this service, so only the event is raised and StopService is not
        // called.
        ServiceDidStopped.Raise(*service);
    } else {
        Start(*service);
    }
}

void StoreServicesManager::RemoveRecord(std::size_t index) {
    _activeStoreServices.erase(_activeStoreServices.begin() + static_cast<std::ptrdiff_t>(index));
    DataSaver::Instance().SaveActiveStoreServices(_activeStoreServices, /*force=*/false);
}

StoreService* StoreServicesManager::GetByID(std::string_view id) const {
    const auto found = std::ranges::find_if(Services, [id](const auto& service) { return service->ServiceID == id; });
    return found != Services.end() ? found->get() : nullptr;
}

// Gives the first match, or null. The pointer goes into the vector and is good only until a record
// is added or removed.
const ActiveStoreServiceDatabox* StoreServicesManager::FindRecord(const StoreService& service) const {
    const auto found =
        std::ranges::find(_activeStoreServices, service.ServiceID, &ActiveStoreServiceDatabox::ServiceID);
    return found != _activeStoreServices.end() ? &*found : nullptr;
}

GameTimeSpan StoreServicesManager::GetServiceTimeLeft(const StoreService& service) const {
    if (const ActiveStoreServiceDatabox* record = FindRecord(service)) return GameTimeSpan(TimeLeftOn(*record));
    Log::Error("Service is not active! Service ID: {}", service.ServiceID);
    return GameTimeSpan::Zero;
}

void StoreServicesManager::RunService(StoreService& service, const RunServiceContext& context) {
    // Returns without a word, so a caller that charges must check CanRunService before taking the
    // money.
    if (!CanRunService(service)) return;
    switch (service.ServiceType) {
        case StoreServiceType::Instant:
            // Both happen within this call and no record is made, so an instant service never
            // counts as active.
            Start(service);
            Stop(service);
            break;
        case StoreServiceType::TimeBasedService:
            // Any other kind of context makes std::get throw. A hire for 3 days ends 3 days from
            // now on the game clock, at the same time of day.
            StartAndRecord(service, {std::get<RunWorkerServiceContext>(context).DaysDuration, 0}, /*forceSave=*/false);
            break;
        case StoreServiceType::Permanent:
            StartAndRecord(service, service.TimeBasedServiceDuration, /*forceSave=*/true);
            break;
    }
}

void StoreServicesManager::StartAndRecord(StoreService& service, GameTimeSpan duration, bool forceSave) {
    const GameTimeSpan now = GameTimeManager::Instance().Now();
    // The record must be there before Start raises its event, because the view answers by asking
    // for the time left.
    _activeStoreServices.push_back({service.ServiceID, now, GameTimeSpan(now.AsTimeSpan() + duration.AsTimeSpan())});
    Start(service);
    DataSaver::Instance().SaveActiveStoreServices(_activeStoreServices, forceSave);
}

void StoreServicesManager::Start(StoreService& service) {
    service.StartService();
    ServiceDidStarted.Raise(service);
}

void StoreServicesManager::Stop(StoreService& service) {
    service.StopService();
    ServiceDidStopped.Raise(service);
}

void StoreServicesManager::OnDayBegin() {
    for (std::size_t i = _activeStoreServices.size(); i-- > 0;) {
        const ActiveStoreServiceDatabox& record = _activeStoreServices[i];
        StoreService* service = GetByID(record.ServiceID);
        const bool isHire = service && service->ServiceType == StoreServiceType::TimeBasedService;
        // A hire that has run out is not started for the new day, and FrameTick takes its record
        // away. Permanent services are left alone, as they have been running since they were
        // bought or restored.
        if (isHire && !HasRunOut(*service, record)) Start(*service);
    }
}

void StoreServicesManager::FrameTick() {
    for (std::size_t i = _activeStoreServices.size(); i-- > 0;) {
        const ActiveStoreServiceDatabox& record = _activeStoreServices[i];
        StoreService* service = GetByID(record.ServiceID);
        if (!service) {
            Log::Error("Service doesnt exists! ID: {}", record.ServiceID);
            RemoveRecord(i);
        } else if (HasRunOut(*service, record)) {
            // Removed before the stop, so that listeners to the event already see the service as
            // inactive. The service itself belongs to Services and outlives its record.
            RemoveRecord(i);
            Stop(*service);
        }
    }
}

}  // namespace tallowin
