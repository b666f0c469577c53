/*
 * Reads the game's data files into typed lists and refuses entries that break a rule. The
 * constructor fixes the order, because later files lean on earlier ones: products need layouts,
 * boxes and furniture, and licences need products. The Read helpers each turn a field or a group
 * of fields into a value, and the Load methods put the entries together from them. Entries point
 * at one another: goods at their box, licences at their products. The code after a Refuse counts
 * on it not to return.
 */
#include "game/catalogue/catalogue.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/catalogue/catalogue_fields.h"
#include "game/catalogue/vehicle_product_data.h"

namespace tallowin {
namespace {

// A full shelf whose front row is narrower than this share of the board looks half empty.
constexpr float kLeastShelfFill = 0.7f;

template <class Entries, class Value, class Projection>
bool Contains(const Entries& entries, const Value& value, Projection projection) {
    return std::ranges::find(entries, value, projection) != entries.end();
}

template <class Entry>
int ReadNewId(const DataNode& field, const std::vector<Entry>& earlier) {
    const int id = ReadIndex(field);
    // Only the entries before this one are searched, so the second of two equal ids is the one
    // refused.
    if (Contains(earlier, id, &Entry::productId)) field.Refuse("is used twice");
    return id;
}

// The save only counts how many were bought, so the ids must count up from 0.
int ReadNextId(const DataNode& field, std::size_t earlier) {
    const int id = field.Int();
    // With two entries before it, the third must have the id 2.
    if (id != static_cast<int>(earlier)) field.Refuse(fmt::format("must be {}, its place in the list", earlier));
    return id;
}

StorageType ReadStorageType(const DataNode& field) {
    const auto type = ReadEnum<StorageType>(field, kStorageTypeNames);
    if (type == StorageType::None) field.Refuse("must be a type that has shelves");
    return type;
}

void ReadDelivery(const DataNode& entry, const BoxTemplate& box, GeneralProduct& product) {
    // Points into `boxes`, which must not grow or move once goods refer to it. LoadBoxes has
    // filled it by then.
    product.cardboxPrefab = &box;
    product.productPrefabName = entry["model"].String();
    product.spritePathName = entry["picture"].String();
    product.unitPrice = entry["unit_price"].Positive();
    product.boxNumber = ReadCount(entry["box_number"]);
    // Vehicle and furniture boxes hold a single thing, so a larger number would have no meaning
    // for them.
    if (box.kind != BoxKind::Product && product.boxNumber != 1) entry["box_number"].Refuse("must be 1 for this box");
}

void ReadMarket(const DataNode& entry, ProductData& product) {
    product.marketPrice = entry["market_price"].Positive();
    // Needs the unit price, so ReadDelivery must have run on the product first. Equal prices are
    // refused too.
    if (product.marketPrice <= product.unitPrice) entry["market_price"].Refuse("must be above the unit price");
    // Without the field, the margin keeps the value that ProductData starts with.
    if (entry.Has("market_margin")) product.marketMargin = entry["market_margin"].Positive();
}

ProductLook ReadLook(const DataNode& entry) {
    return {.shape = entry["shape"].String(),
            .size = ReadSize(entry["size"]),
            .mainColour = entry["main_colour"].Colour(),
            .accentColour = entry["accent_colour"].Colour(),
            .emoji = entry["emoji"].String(),
            .brand = entry["brand"].String()};
}

OfferRange ReadOfferRange(const DataNode& field) {
    const std::vector<DataNode> ends = field.Items();
    // The size is tested first, so that both ends exist when they are read. A pair of 200 and 500
    // passes; 500 and 500 does not, nor does one that starts at 0.
    if (ends.size() != 2 || ends[0].Int() <= 0 || ends[0].Int() >= ends[1].Int()) {
        field.Refuse("must be two rising prices above zero");
    }
    return {ends[0].Int(), ends[1].Int()};
}

// Fills in only the offers. The result is handed back as plain ProductData, so that LoadProducts
// can set the shared fields the same way for vehicles and other goods.
std::unique_ptr<ProductData> ReadVehicle(const DataNode& offers) {
    auto vehicle = std::make_unique<VehicleProductData>();
    vehicle->BadOfferMinMax = ReadOfferRange(offers["bad"]);
    vehicle->NormalOfferMinMax = ReadOfferRange(offers["normal"]);
    vehicle->GoodOfferMinMax = ReadOfferRange(offers["good"]);
    return vehicle;
}

Arrangement PackBox(const DataNode& entry, const ProductData& product) {
    // Works from the box, the box number and the size, so ReadLook and ReadDelivery must both come
    // before it.
    const auto packed = Pack(product.boxNumber, product.look.size, product.cardboxPrefab->innerSize);
    if (!packed) entry["box_number"].Refuse("is more than the box holds");
    return *packed;
}

}  // namespace

Catalogue::Catalogue(const DataSource& data) {
    LoadLayouts(data("layouts"));
    LoadBoxes(data("boxes"));
    LoadFurniture(data("furniture"));
    // Kept in a variable because it is read twice: for the products, and again once the licences
    // are known.
    const DataNode productsFile = data("products");
    LoadProducts(productsFile);
    LoadLicenses(data("licenses"));
    CheckAllAreLicensed(productsFile);
    LoadUpgrades(data("upgrades"));
    LoadActions(data("actions"));
}

const ActionData& Catalogue::Action(ActionType type) const {
    // The list is indexed by the enum's value, which holds because LoadActions adds one entry per
    // name in order. A value beyond the list throws.
    return actions.at(static_cast<std::size_t>(type));
}

void Catalogue::LoadLayouts(const DataNode& file) {
    // A name's place in the list becomes its enum value, so the names must stand in the order of
    // ShelfPlacingType.
    for (int type = 0; const std::string_view name : kShelfPlacingTypeNames) {
        const DataNode entry = file["layouts"][name];
        layouts[static_cast<ShelfPlacingType>(type++)] = {.columns = ReadCount(entry["columns"]),
                                                          .rows = ReadCount(entry["rows"]),
                                                          .tiers = ReadCount(entry["tiers"]),
                                                          .turned = entry.Has("turned") && entry["turned"].Bool()};
    }
    for (int index = 0; const std::string_view name : kStorageTypeNames) {
        // The index moves on for None as well, though it has no shelf size, or the types after it
        // would be off by one.
        const auto type = static_cast<StorageType>(index++);
        if (type != StorageType::None) shelfSizes[type] = ReadSize(file["shelf_sizes"][name]);
    }
}

void Catalogue::LoadBoxes(const DataNode& file) {
    for (const DataNode& entry : file["boxes"].Items()) {
        const std::string name = entry["name"].String();
        if (Contains(boxes, name, &BoxTemplate::name)) entry["name"].Refuse("is used twice");
        boxes.push_back({name, ReadEnum<BoxKind>(entry["kind"], kBoxKindNames), ReadSize(entry["inner_size"])});
    }
}

void Catalogue::LoadFurniture(const DataNode& file) {
    for (const DataNode& entry : file["furniture"].Items()) {
        FurnitureData piece;
        piece.productId = ReadNewId(entry["id"], furniture);
        piece.furnitureName = ReadTextKey(entry["name"]);
        piece.storageType = ReadStorageType(entry["storage"]);
        piece.productJumpHeight = entry["product_jump_height"].Positive();
        // ReadBox also makes sure of the kind: a piece of furniture in a product box is refused.
        ReadDelivery(entry, ReadBox(entry["box"], BoxKind::Furniture), piece);
        furniture.push_back(std::move(piece));
    }
}

void Catalogue::LoadProducts(const DataNode& file) {
    for (const DataNode& entry : file["products"].Items()) {
        const int id = ReadIndex(entry["id"]);
        if (products.contains(id)) entry["id"].Refuse("is used twice");
        const StorageType storage = ReadStorageType(entry["storage"]);
        // Goods need something to stand on, so at least one piece of furniture must offer their
        // storage type. This is why furniture is loaded before products.
        if (!Contains(furniture, storage, &FurnitureData::storageType)) entry["storage"].Refuse("has no furniture");
        const bool isVehicle = storage == StorageType::Vehicles;

        // Both branches give a pointer to ProductData, and the steps below fill in what the two
        // kinds share.
        auto product = isVehicle ? ReadVehicle(entry["offers"]) : std::make_unique<ProductData>();
        product->productId = id;
        product->localizedNameKey = ReadTextKey(entry["name"]);
        product->storageType = storage;
        product->shelfPlacingType = ReadEnum<ShelfPlacingType>(entry["layout"], kShelfPlacingTypeNames);
        product->look = ReadLook(entry);
        ReadDelivery(entry, ReadBox(entry["box"], isVehicle ? BoxKind::Vehicle : BoxKind::Product), *product);
        ReadMarket(entry, *product);
        // Uses the look, the layout and the storage type, so it has to follow the lines that set
        // them.
        CheckShelfFit(entry, *product);
        // A vehicle is far larger than its box and would never pack, so it keeps the default
        // arrangement.
        if (!isVehicle) product->boxArrangement = PackBox(entry, *product);
        products[id] = std::move(product);
    }
}

void Catalogue::LoadLicenses(const DataNode& file) {
    for (const DataNode& entry : file["licenses"].Items()) {
        ProductLicenseData license;
        license.productId = ReadNewId(entry["id"], licenses);
        // The place in the list, counted from 0, while the id above may be any unused index.
        license.storeEntryId = static_cast<int>(licenses.size());
        license.unitPrice = entry["price"].Positive();
        license.requiredStoreLevel = ReadIndex(entry["required_store_level"]);
        for (const DataNode& id : entry["products"].Items()) {
            const auto found = products.find(id.Int());
            if (found == products.end()) id.Refuse("is not a product");
            // Not owned: `products` holds each product through its own pointer, so the address
            // stays good while that entry lives.
            license.licensedProducts.push_back(found->second.get());
        }
        if (license.licensedProducts.empty()) entry["products"].Refuse("must not be empty");
        licenses.push_back(std::move(license));
    }
}

// Goes through the file again, not through `products`, so that a refusal can name the entry at
// fault. A product may be in several licences, but must be in at least one.
void Catalogue::CheckAllAreLicensed(const DataNode& productsFile) const {
    for (const DataNode& entry : productsFile["products"].Items()) {
        const auto listsIt = [id = entry["id"].Int()](const ProductLicenseData& license) {
            return Contains(license.licensedProducts, id, &GeneralProduct::productId);
        };
        if (std::ranges::none_of(licenses, listsIt)) entry["id"].Refuse("is in no licence");
    }
}

void Catalogue::LoadUpgrades(const DataNode& file) {
    for (const DataNode& entry : file["sections"].Items()) {
        SectionData section;
        // Sections and stable levels are numbered apart, each list from 0.
        section.sectionId = ReadNextId(entry["id"], sections.size());
        section.price = entry["price"].Positive();
        section.requiredStoreLevel = ReadIndex(entry["required_store_level"]);
        sections.push_back(section);
    }
    for (const DataNode& entry : file["stable_levels"].Items()) {
        StableUpgradeData upgrade;
        upgrade.id = ReadNextId(entry["id"], stableUpgrades.size());
        upgrade.price = entry["price"].Positive();
        upgrade.requiredStoreLevel = ReadIndex(entry["required_store_level"]);
        stableUpgrades.push_back(upgrade);
    }
}

void Catalogue::LoadActions(const DataNode& file) {
    for (const std::string_view name : kActionTypeNames) {
        // The size before the push is the new entry's index, so the first name gets PICK_UP, the
        // second THROW and so on. The names must therefore follow the order of ActionType.
        actions.push_back({static_cast<ActionType>(actions.size()), ReadTextKey(file["actions"][name])});
    }
    // This and the checkout share a type with an entry of the list and differ in their text. They
    // are kept outside it because Action finds only one entry for each type.
    closeShopAction = {ActionType::OPEN_SHOP, ReadTextKey(file["close_shop"])};
    checkoutAction = {ActionType::USE, ReadTextKey(file["checkout"])};
}

const BoxTemplate& Catalogue::ReadBox(const DataNode& name, BoxKind kind) const {
    const auto found = std::ranges::find(boxes, name.String(), &BoxTemplate::name);
    if (found == boxes.end()) name.Refuse("is not a box");
    // Asked of each user of a box, since what may go in it and how many depend on the kind.
    if (found->kind != kind) {
        name.Refuse(fmt::format("must be a {} box", kBoxKindNames.at(static_cast<std::size_t>(kind))));
    }
    return *found;
}

void Catalogue::CheckShelfFit(const DataNode& entry, const ProductData& product) const {
    const Arrangement& layout = Layout(product.shelfPlacingType);
    const Vec3 shelf = ShelfSize(product.storageType);
    // Checks width, height and depth, and comes before the return below, so vehicles must fit
    // their space too.
    if (!layout.Fits(product.look.size, shelf)) entry["size"].Refuse("is too large for its layout on the shelf");

    // A vehicle stands in the open, with room to walk round it.
    if (product.storageType == StorageType::Vehicles) return;
    // Only the width counts here. On a shelf 1 m wide, four columns of 0.2 m fill 0.8 and pass,
    // while four of 0.15 m fill 0.6, less than the 0.7 needed, and are refused.
    if (layout.Extent(product.look.size).x < kLeastShelfFill * shelf.x) {
        entry["size"].Refuse("is too small to fill the shelf in its layout");
    }
}

}  // namespace tallowin
