/*
 * Holds a save as plain fields and turns them into the text of a save file. The constructor fills
 * some fields from a new game's database, and Text writes all of them over another such database,
 * so whatever has no field here keeps its new-game value. StartFrom and ReplaceSave put that text
 * in place of the saves in a session's data folder.
 */
#include "playtest/prepared_save.h"

#include "engine/assets/assets.h"
#include "game/catalogue/furniture_data.h"
#include "game/catalogue/product_data.h"
#include "game/save/save_files.h"
#include "game/save/save_text.h"
#include "game/save/saved_list.h"
#include "game/save/stored_text.h"
#include "platform/fatal_error.h"
#include "platform/files.h"

namespace tallowin {
namespace {

template <class Record>
std::vector<Record> ReadRecords(RecordDatabase& data, const SavedItems& items) {
    std::vector<Record> records;
    for (const int number : items.Numbers(data))
        records.push_back(*data.Find<Record>(items.entry, items.NameOf(number)));
    return records;
}

// Old records go first, so that a shorter list leaves none behind. Three new ones are then
// numbered 0, 1 and 2, and the counter becomes 3, the next free number.
template <class Record>
void WriteRecords(RecordDatabase& data, const SavedList& list, const std::vector<Record>& records) {
    int number = 0;
    for (const int old : list.items.Numbers(data)) data.Remove(list.items.entry, list.items.NameOf(old));
    for (const Record& record : records) data.Set(list.items.entry, list.items.NameOf(number++), record);
    list.counter.Store(data, number);
}

}  // namespace

PreparedSave::PreparedSave() {
    RecordDatabase data = InitialDatabase();
    dollars = saved::kDollars.Get(data);
    premium = saved::kPremium.Get(data);
    licenses = saved::kLicenses.Get(data);
    cupboards = ReadRecords<ShelfDatabox>(data, saved::kShelfList.items);
    horses = ReadRecords<HorseDatabox>(data, saved::kHorseItems);
}

void PreparedSave::SetStoreLevel(int level) {
    storeLevel = level;
    // The table begins with level 1, so level 17 reads entry 16, and level 0 is not looked up.
    checkouts = level == 0 ? 0 : Assets::Get().Data("game")["checkouts_for_level"].Items().at(level - 1).Int();
}

ShelfDatabox& PreparedSave::AddCupboard(const FurnitureData& furniture, Vec3 position, float yaw) {
    ShelfDatabox cupboard;
    // Taken before the cupboard is added, so it equals the number that WriteRecords will store it
    // under, as long as none is removed or moved.
    cupboard.FurnitureIndex = static_cast<int>(cupboards.size());
    cupboard.FurnitureTypeId = furniture.productId;
    cupboard.FurniturePosition = position;
    cupboard.FurnitureRotation = {0, yaw, 0};
    return cupboards.emplace_back(cupboard);
}

void PreparedSave::AddBox(const ProductData& product, Vec3 position) {
    boxes.push_back({.ProductTypeId = product.productId, .ProductsNumber = product.boxNumber, .Position = position});
}

std::string PreparedSave::Text() const {
    using namespace saved;
    RecordDatabase data = InitialDatabase();
    kDollars.Store(data, dollars);
    kPremium.Store(data, premium);
    kStoreLevel.Store(data, storeLevel);
    kCheckouts.Store(data, checkouts);
    kExperience.Store(data, checkouts);
    kStoreEnlargements.Store(data, sections);
    kHorseStableLevel.Store(data, stableLevel);
    kTutorialStep.Store(data, tutorialStep);
    kShopOpened.Edit(data) = storeOpen;
    kLicenses.Edit(data) = licenses;
    for (const auto& [id, price] : prices) kProductPrices.Edit(data)[std::to_string(id)] = PriceToText(price);

    WriteRecords(data, kShelfList, cupboards);
    WriteRecords(data, kCardboxList, boxes);
    WriteRecords(data, kOrderList, orders);
    WriteRecords(data, kServiceList, services);
    WriteRecords(data, kJobList, jobs);
    // Horses are numbered by stall, not by their place in the list, and no counter is stored. Two
    // with the same stall would end up as one record.
    data.RemoveEntry(kHorseItems.entry);
    for (const HorseDatabox& horse : horses) data.Set(kHorseItems.entry, kHorseItems.NameOf(horse.HorseStallId), horse);
    for (const auto& [id, units] : warehouse) {
        data.Set(kWarehouseItems.entry, kWarehouseItems.NameOf(id), WarehouseProductDatabox{id, units});
    }
    return WriteSaveText(data);
}

void StartFrom(Session& session, const PreparedSave& save) {
    if (session.FoundSave()) return;
    ReplaceSave(session, save);
    // ReplaceSave leaves the game quit, and this start loads the new file.
    session.Restart();
}

void ReplaceSave(Session& session, const PreparedSave& save) {
    const std::string text = save.Text();
    // Quitting can save once more, so the old files must be removed after it, not before.
    session.Quit();
    // All the names go, so that no older save is left beside the new one.
    for (const std::string_view name : SaveFiles::saveNames) std::filesystem::remove(session.DataFolder() / name);
    const std::filesystem::path file = session.DataFolder() / SaveFiles::saveNames.front();
    if (!WriteFileAtomically(file, text)) throw FatalError("cannot write {}", file.string());
}

}  // namespace tallowin
