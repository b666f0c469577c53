// Owns everything that can be bought or done, as assets/data describes it. Nothing is added or moved after loading, so
// a plain pointer to an entry holds for as long as the scene.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/data_node.h"
#include "engine/scene/component.h"
#include "game/catalogue/action_data.h"
#include "game/catalogue/furniture_data.h"
#include "game/catalogue/license_data.h"
#include "game/catalogue/product_data.h"
#include "game/catalogue/section_data.h"
#include "game/catalogue/stable_upgrade_data.h"

namespace tallowin {

class Catalogue : public Component {
public:
    // Gives a data file by its name, as Assets::Data does.
    using DataSource = std::function<DataNode(std::string_view name)>;

    // Throws FatalError, with the file and the field, for data that the game could not be played with.
    explicit Catalogue(const DataSource& data);

    // Each list is in the order of its file. Products are reached through ProductManager.
    const std::vector<ProductLicenseData>& Licenses() const { return licenses; }
    const std::vector<FurnitureData>& Furniture() const { return furniture; }
    const std::vector<SectionData>& Sections() const { return sections; }
    const std::vector<StableUpgradeData>& StableUpgrades() const { return stableUpgrades; }
    const std::vector<BoxTemplate>& Boxes() const { return boxes; }

    // One for every ActionType.
    const std::vector<ActionData>& Actions() const { return actions; }
    const ActionData& Action(ActionType type) const;
    // What the open sign offers while the store is open.
    const ActionData& CloseShopAction() const { return closeShopAction; }
    // What the checkout offers to a player who is not behind it.
    const ActionData& CheckoutAction() const { return checkoutAction; }

    const Arrangement& Layout(ShelfPlacingType type) const { return layouts.at(type); }
    // The width, height and depth of one shelf in furniture of this type, which must not be None.
    Vec3 ShelfSize(StorageType type) const { return shelfSizes.at(type); }

private:
    void LoadLayouts(const DataNode& file);
    void LoadBoxes(const DataNode& file);
    void LoadFurniture(const DataNode& file);
    void LoadProducts(const DataNode& file);
    void LoadLicenses(const DataNode& file);
    void CheckAllAreLicensed(const DataNode& productsFile) const;
    void LoadUpgrades(const DataNode& file);
    void LoadActions(const DataNode& file);

    const BoxTemplate& ReadBox(const DataNode& name, BoxKind kind) const;
    void CheckShelfFit(const DataNode& entry, const ProductData& product) const;

    std::map<ShelfPlacingType, Arrangement> layouts;
    std::map<StorageType, Vec3> shelfSizes;
    std::vector<BoxTemplate> boxes;
    std::vector<FurnitureData> furniture;
    std::map<int, std::unique_ptr<ProductData>> products;
    std::vector<ProductLicenseData> licenses;
    std::vector<SectionData> sections;
    std::vector<StableUpgradeData> stableUpgrades;
    std::vector<ActionData> actions;
    ActionData closeShopAction;
    ActionData checkoutAction;
};

// A catalogue list as the managers and screens hold it.
template <class Entry>
std::vector<const Entry*> PointersTo(const std::vector<Entry>& entries) {
    std::vector<const Entry*> pointers;
    pointers.reserve(entries.size());
    for (const Entry& entry : entries) pointers.push_back(&entry);
    return pointers;
}

}  // namespace tallowin
