/*
 * Builds an entry for each service and keeps the entries active only while the surrounding
 * container is shown. The container's events drive this, and the optional sorting is done each
 * time it starts to show. Sorting moves the scene objects only, while the list of views stays in
 * the order of the services.
 */
#include "game/services/store_services_view.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/scene.h"
#include "game/services/store_service_view.h"
#include "game/services/store_services_manager.h"
#include "platform/log.h"

namespace tallowin {

void StoreServicesView::PopulateWithServices(const std::vector<std::unique_ptr<StoreService>>& services) {
    // The list is emptied before the old entries are destroyed, so a second call replaces them
    // all.
    for (const Ref<StoreServiceView>& entry : std::exchange(_views, {})) entry->Object().Destroy();
    Scene::Spawn([&] {
        for (const std::unique_ptr<StoreService>& service : services) {
            StoreServiceView& entry = _serviceViewPrefab(*_content);
            // Has to come before the entry is made active, since its OnEnabled reads the service.
            entry.Setup(*service);
            entry.Object().SetActive(_uiContainer->IsVisible());
            _views.emplace_back(entry);
        }
    });
}

void StoreServicesView::OnEnabled() {
    _uiContainer->ShowStarted.Subscribe(*this, &StoreServicesView::OnShow);
    _uiContainer->Hidden.Subscribe(*this, &StoreServicesView::OnHide);
}

void StoreServicesView::OnDisabled() {
    if (!_uiContainer) return;
    _uiContainer->ShowStarted.Unsubscribe(*this);
    _uiContainer->Hidden.Unsubscribe(*this);
}

void StoreServicesView::OnShow() {
    Log::Info("<color=red> OnShow");
    for (const Ref<StoreServiceView>& entry : _views) entry->Object().SetActive(true);
    // Done only on showing, so a service bought while the tab is open keeps its place until the
    // next time.
    if (orderByAvailableToBuy) SortEntries();
}

void StoreServicesView::OnHide() {
    Log::Info("<color=red> OnHide");
    for (const Ref<StoreServiceView>& entry : _views) entry->Object().SetActive(false);
}

void StoreServicesView::SortEntries() const {
    std::vector<Ref<StoreServiceView>> sorted = _views;
    std::ranges::stable_sort(sorted, {}, [](const Ref<StoreServiceView>& entry) {
        const StoreService& service = *entry->GetStoreService();
        const bool isActive = StoreServicesManager::Instance().IsServiceActive(service);
        // False sorts before true, so an idle service with display order 5 comes before a running
        // one with order 1. Full ties keep the order of the services.
        return std::tuple(isActive, service.DisplayOrder, service.RequiredStoreLevel);
    });
    for (std::size_t i = 0; i < sorted.size(); ++i) sorted[i]->Object().SetSiblingIndex(i);
}

}  // namespace tallowin
