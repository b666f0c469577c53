// The shop screen's services tab: an entry for each service, with those that are running at the end.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/builders.h"

namespace tallowin {

class StoreService;
class StoreServiceView;

class StoreServicesView : public Component {
public:
    Ref<SceneObject> _content;
    std::function<StoreServiceView&(UiParent)> _serviceViewPrefab;
    Ref<View> _uiContainer;
    bool orderByAvailableToBuy = false;

    void PopulateWithServices(const std::vector<std::unique_ptr<StoreService>>& services);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnShow();
    void OnHide();
    void SortEntries() const;

    std::vector<Ref<StoreServiceView>> _views;
};

}  // namespace tallowin
