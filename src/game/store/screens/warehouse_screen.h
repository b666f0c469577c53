// Lists what the warehouse holds, a row to a product.
#pragma once

#include <functional>

#include "engine/ui/builders.h"
#include "game/hud/base_ui_screen.h"

namespace tallowin {

class WarehouseProductElementUI;

class WarehouseScreen : public BaseUIScreen {
public:
    std::function<WarehouseProductElementUI&(UiParent)> rowTemplate;
    Ref<SceneObject> _warehouseProductContentParent;
    Ref<SceneObject> _emptyWarehouseInfoObject;
    // The card, which fits every screen as it is.
    Ref<Widget> ContentToScaleOnIpad;
    Ref<ScrollView> list;

    void Show() override;
    // Builds the rows afresh from the save.
    void ShowWarehouseProducts();
};

WarehouseScreen& BuildWarehouseScreen(UiParent layer);

}  // namespace tallowin
