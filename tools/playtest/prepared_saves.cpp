/*
 * Builds saves in layers: RichSave adds money, a level and licences to a new game, FullShopSave
 * fills the store, the delivery bay, the stable and the workshop on top of that, and BusyShopSave
 * wears down the horses and adds orders, warehouse stock and a cashier. Products, capacities and
 * prices are read from the running game's catalogue and managers, so its scene must be loaded.
 * Cupboards and boxes draw on one Assortment, so the boxes carry on through the shelf products
 * where the cupboards stopped.
 */
#include "playtest/prepared_saves.h"

#include <algorithm>

#include "engine/assets/model.h"
#include "engine/scene/scene.h"
#include "game/catalogue/catalogue.h"
#include "game/catalogue/product_manager.h"
#include "game/stable/horses_manager.h"
#include "game/store/furniture_manager.h"
#include "playtest/robot.h"

namespace tallowin {
namespace {

constexpr float kRichDollars = 50'000;
constexpr int kRichPremium = 500;
constexpr int kRichStoreLevel = 17;

constexpr int kFullShopProducts = 3000;
constexpr int kFullShopBoxes = 60;
// From the front of the store to the back. Each row is two cupboards deep, back to back, with an aisle in the middle.
constexpr float kFirstRowDepth = 7.9f;
constexpr float kRowSpacing = 2.7f;
constexpr float kCupboardColumns[] = {-3.6f, -1.9f, 1.9f, 3.6f};
constexpr StorageType kRowFronts[] = {StorageType::Shelf, StorageType::Shelf, StorageType::Shelf, StorageType::Shelf,
                                      StorageType::Shelf};
// Paired by row with kRowFronts, whose length drives the loop in FullShopSave, so both need the
// same number of entries.
constexpr StorageType kRowBacks[] = {StorageType::Shelf, StorageType::Shelf, StorageType::Shelf, StorageType::Freezer,
                                     StorageType::Fridge};
constexpr float kHalfRowDepth = 0.33f;
constexpr float kCupboardClearance = 0.01f;
// Boxes lie in piles on a grid around the delivery bay.
constexpr int kPileColumns = 5;
constexpr int kPileRows = 4;
constexpr float kPileSpacing = 0.85f;
// Added to a box's inner height to get the height it takes up in a pile.
constexpr float kBoxWalls = 0.03f;
// Seconds of repair left: one that the video may speed up, and one that it may not yet.
constexpr float kLongRepair = 290;
constexpr float kShortRepair = 95;
constexpr float kJobPrice = 18;
constexpr int kJobVehicleModels = 3;
// One in every stall, of each type in turn, so that more than one coat is drawn.
constexpr int kFullShopHorses = HorseDatabox::kStallCount;

// Every third horse is away, each for a different time.
constexpr int kHiredEvery = 3;
constexpr float kHireSeconds = 900;
constexpr int kPendingOrders = 4;
constexpr float kOrderSeconds = 120;
constexpr int kWarehouseUnits = 25;
constexpr int kCashierDays = 3;

const Catalogue& TheCatalogue() {
    return *Scene::Get().Find<Catalogue>();
}

// Shelves are recognised by the names of the nodes in the furniture's model, and AddFullCupboard
// numbers them from 0 up to this count.
int ShelfCount(const FurnitureData& furniture) {
    const auto isShelf = [](const ModelNode& node) { return node.name.starts_with("shelf_"); };
    return static_cast<int>(std::ranges::count_if(furniture.ProductPrefab()->nodes, isShelf));
}

// Hands out the products of one storage type, each in turn.
class Assortment {
public:
    const ProductData& Next(StorageType type) {
        ProductManager::Products fitting = ProductManager::Instance().GetAllProducts();
        std::erase_if(fitting, [type](const ProductData* product) { return product->storageType != type; });
        // With three fitting products the calls give the first, second, third and then the first
        // again. Each type keeps its own count, and needs at least one product, since their number
        // is the divisor.
        return *fitting[handedOut[type]++ % fitting.size()];
    }

private:
    std::map<StorageType, std::size_t> handedOut;
};

void AddFullCupboard(PreparedSave& save, StorageType type, Vec3 position, float yaw, Assortment& assortment) {
    const FurnitureData& furniture = *FurnitureManager::Instance().GetFurnitureByType(type);
    // The reference stays good while the shelves are filled, because no other cupboard is added in
    // the meantime.
    ShelfDatabox& cupboard = save.AddCupboard(furniture, position, yaw);
    for (int shelf = 0; shelf < ShelfCount(furniture); ++shelf) {
        const ProductData& product = assortment.Next(type);
        const int units = TheCatalogue().Layout(product.shelfPlacingType).Capacity();
        cupboard.Products.push_back({product.productId, units, shelf});
    }
}

// A unit from each shelf in turn.
void SellDownTo(PreparedSave& save, int products) {
    std::vector<int*> counts;
    // Starting below zero makes this the total less the target once all shelves are counted. If
    // the shelves hold no more than the target, it is not positive and nothing is taken away,
    // which also covers a save without shelves.
    int surplus = -products;
    for (ShelfDatabox& cupboard : save.cupboards) {
        for (ShelfDatabox::ShelfProduct& shelf : cupboard.Products) {
            counts.push_back(&shelf.productCount);
            surplus += shelf.productCount;
        }
    }
    // Shelves of 5, 5 and 5 with a target of 11 have a surplus of 4: each gives one, the first
    // gives another, and 3, 4 and 4 are left.
    for (int unit = 0; unit < surplus; ++unit) --*counts[unit % counts.size()];
}

void AddPilesOfBoxes(PreparedSave& save, Assortment& assortment) {
    const Vec3 bay = Robot::Place("delivery_bay").Position();
    std::vector<float> heights(static_cast<std::size_t>(kPileColumns) * kPileRows);
    for (int box = 0; box < kFullShopBoxes; ++box) {
        // Boxes go round the 20 piles in turn, so 60 of them make every pile three high.
        const int pile = box % static_cast<int>(heights.size());
        // Column and row, shifted so that the grid is centred on the bay: pile 7 is column 2 of
        // row 1, which gives (0, -0.5), or 0.425 off the centre in depth.
        const Vec2 place =
            Vec2(pile % kPileColumns, pile / kPileColumns) - Vec2(kPileColumns - 1, kPileRows - 1) / 2.0f;
        const ProductData& product = assortment.Next(StorageType::Shelf);
        const float height = product.cardboxPrefab->innerSize.y + kBoxWalls;
        // AddBox takes the centre, so a box goes half its height above the top of its pile. Boxes
        // 0.4 high would have their centres at 0.2, 0.6 and 1. Piles start from height 0, whatever
        // the height of the bay.
        save.AddBox(product,
                    {bay.x + place.x * kPileSpacing, heights[pile] + height / 2, bay.z + place.y * kPileSpacing});
        heights[pile] += height;
    }
}

// The largest stable, every stall taken.
void FillStable(PreparedSave& save) {
    // The level is an index from 0, so the last of four upgrades would be level 3.
    save.stableLevel = static_cast<int>(TheCatalogue().StableUpgrades().size()) - 1;
    const std::vector<HorsePreset>& types = HorsesManager::Instance().HorsePresets;
    // The new game's horse goes, or its stall would be given out twice.
    save.horses.clear();
    for (int stall = 0; stall < kFullShopHorses; ++stall) {
        save.horses.push_back({.HorseTypeId = types[stall % types.size()].Id, .HorseStallId = stall});
    }
}

}  // namespace

PreparedSave RichSave() {
    PreparedSave save;
    save.dollars = kRichDollars;
    save.premium = kRichPremium;
    save.SetStoreLevel(kRichStoreLevel);
    // Emptied first, as the loop adds the whole catalogue, and a licence that a new game already
    // has would be listed twice.
    save.licenses.clear();
    for (const ProductLicenseData& license : TheCatalogue().Licenses()) save.licenses.push_back(license.LicenseId());
    return save;
}

PreparedSave FullShopSave() {
    PreparedSave save = RichSave();
    // A count, unlike the stable level, so nothing is subtracted.
    save.sections = static_cast<int>(TheCatalogue().Sections().size());
    save.storeOpen = true;
    for (const ProductData* product : ProductManager::Instance().GetAllProducts()) {
        save.prices[product->productId] = product->marketPrice;
    }

    Assortment assortment;
    // Without the new game's cupboard, the indexes start from 0 and only the rows below stand in
    // the store.
    save.cupboards.clear();
    // Rows are centred at 7.9, 10.6, 13.3, 16 and 18.7. Five rows of four columns, with a front
    // and a back each, make the 40 cupboards.
    for (int row = 0; row < std::ssize(kRowFronts); ++row) {
        const float depth = kFirstRowDepth + kRowSpacing * static_cast<float>(row);
        for (const float x : kCupboardColumns) {
            AddFullCupboard(save, kRowFronts[row], {x, kCupboardClearance, depth - kHalfRowDepth}, 180, assortment);
            AddFullCupboard(save, kRowBacks[row], {x, kCupboardClearance, depth + kHalfRowDepth}, 0, assortment);
        }
    }
    // Has to follow the last cupboard, since the surplus is counted over the whole store.
    SellDownTo(save, kFullShopProducts);
    AddPilesOfBoxes(save, assortment);
    FillStable(save);
    AddWorkshopJobs(save);
    return save;
}

// Ids start from 0 on each call, so a save should get these jobs once only. FullShopSave has
// already added them.
void AddWorkshopJobs(PreparedSave& save) {
    save.services.push_back({.ServiceID = "workshop"});
    const struct {
        JobStatus status;
        float timer;
    } stages[] = {{JobStatus::IncompleteProducts, 0},
                  {JobStatus::WaitingForComplete, kLongRepair},
                  {JobStatus::Complete, -1},
                  {JobStatus::WaitingForComplete, kShortRepair},
                  {JobStatus::IncompleteProducts, 0}};
    int id = 0;
    for (const auto& [status, timer] : stages) {
        // The id also picks the product, the character, the vehicle's place and its colour, so no
        // two jobs share a place. Vehicle models wrap round as 0, 1, 2, 0, 1, and prices run from
        // 18 to 22. Only jobs that wait for parts own none of the one unit required.
        save.jobs.push_back({.Id = id,
                             .Status = status,
                             .RequiredProductId = id,
                             .RequiredProductCount = 1,
                             .OwnedProductCount = status == JobStatus::IncompleteProducts ? 0 : 1,
                             .Timer = timer,
                             .AcceptedPrice = kJobPrice + static_cast<float>(id),
                             .NpcIndex = id,
                             .JobVehiclePointIndex = id,
                             .JobVehicleIndex = id % kJobVehicleModels,
                             .JobVehicleColorIndex = id});
        ++id;
    }
}

PreparedSave BusyShopSave() {
    PreparedSave save = FullShopSave();
    for (HorseDatabox& horse : save.horses) {
        const int stall = horse.HorseStallId;
        // Wear grows with the stall number: the horse in stall 0 has full stats, while the one in
        // stall 7 is down by 49, 35 and 21.
        horse.HorseCombingStat = HorseDatabox::MaxStat - 7 * stall;
        horse.HorseCleanStat = HorseDatabox::MaxStat - 5 * stall;
        horse.HorseShoeStat = HorseDatabox::MaxStat - 3 * stall;
        // Stalls 0, 3 and 6 are hired out, for 900, 3,600 and 6,300 seconds.
        if (stall % kHiredEvery == 0) horse.RemainHireTime = kHireSeconds * static_cast<float>(stall + 1);
    }

    const ProductManager::Products products = ProductManager::Instance().GetAllProducts();
    for (int order = 0; order < kPendingOrders; ++order) {
        CartEntry& entry = save.orders.emplace_back();
        // The remainder lets the orders start again from the first product if there are fewer
        // products than orders. Amounts run from 1 to 4, and the times left from 120 to 480
        // seconds.
        entry.productId = products[order % products.size()]->productId;
        entry.amount = order + 1;
        entry.remainingOrderTime = kOrderSeconds * static_cast<float>(order + 1);
    }
    for (const ProductData* product : products) save.warehouse[product->productId] = kWarehouseUnits;
    // Joins the workshop's entry in the list. Unlike that one, it is given a start and an end.
    save.services.push_back({.ServiceID = "cashier", .Start = {0, 0}, .End = {kCashierDays, 0}});
    return save;
}

}  // namespace tallowin
