// The lists of the player's progress. Their owners make the records; a record that cannot be read is left out.
#include <algorithm>
#include <utility>

#include "game/save/data_saver.h"
#include "game/save/saved_list.h"
#include "platform/log.h"

namespace tallowin {
namespace {

// Keeps the player's numbered records, such as cupboards, horses, warehouse goods, boxes and
// orders, in the record database that DataSaver holds. Cupboards, horses and warehouse goods are
// handled one record at a time, each found by the number in its name. The other lists are replaced
// whole by SaveList, but only after LoadList has noted them in loadedLists, so loading has to come
// first. The Save methods end in SaveNowOrLater, while the methods that add goods or remove
// records change only the database and leave the writing to a later save.
template <class T>
std::shared_ptr<T> FindItem(RecordDatabase& data, const SavedItems& items, int number) {
    return data.Find<T>(items.entry, items.NameOf(number));
}

template <class T>
void SetItem(RecordDatabase& data, const SavedItems& items, int number, T item) {
    data.Set(items.entry, items.NameOf(number), std::move(item));
}

void RemoveItem(RecordDatabase& data, const SavedItems& items, int number) {
    data.Remove(items.entry, items.NameOf(number));
}

// For records that repeat the number in their name. The name holds, since the next write goes by it.
template <class T, class Member>
std::vector<T> LoadNumbered(RecordDatabase& data, const SavedItems& items, const std::vector<int>& numbers,
                            Member ownNumber) {
    std::vector<T> records;
    for (const int number : numbers) {
        const std::shared_ptr<T> record = FindItem<T>(data, items, number);
        if (!record) continue;
        // The exchange puts the name's number into the record and hands back the old one, so a
        // record named 3 that holds 5 becomes 3 and is logged. This comes before the copy below,
        // so the caller gets the corrected number.
        if (std::exchange((*record).*ownNumber, number) != number) {
            Log::Warning("stored value {} holds another number than its name; corrected", items.NameOf(number));
        }
        records.push_back(*record);
    }
    return records;
}

// The caller gets values of its own, so changing them leaves the records behind the pointers as
// they were. No pointer may be null; LoadList keeps only the items it found.
template <class T>
std::vector<T> Copies(const std::vector<std::shared_ptr<T>>& stored) {
    std::vector<T> records;
    records.reserve(stored.size());
    for (const auto& record : stored) records.push_back(*record);
    return records;
}

// Each record gets a new object, since SaveList hands these pointers to the database and the
// caller's vector stays free to change.
template <class T>
std::vector<std::shared_ptr<T>> StoredCopies(const std::vector<T>& records) {
    std::vector<std::shared_ptr<T>> stored;
    stored.reserve(records.size());
    for (const T& record : records) stored.push_back(std::make_shared<T>(record));
    return stored;
}

// No cupboard is ever taken out, so the counter is one past the last record. A damaged one must neither hide cupboards
// nor let a new one take an old one's place.
void MendShelfCounter(RecordDatabase& data) {
    const SavedList& list = saved::kShelfList;
    const std::vector<int> numbers = list.items.Numbers(data);
    // Gaps do not matter: cupboards 0, 2 and 5 give 6. The empty case is split off because max
    // needs at least one element.
    const int pastTheLast = numbers.empty() ? 0 : std::ranges::max(numbers) + 1;
    const std::shared_ptr<int> counter = list.counter.Find(data);
    // With 5 as the last cupboard, a counter of 5 is too low, as the next new cupboard would
    // overwrite it, while 6 is accepted. A counter somewhat too high only leaves a gap, so it is
    // kept up to the limit.
    if (!counter || *counter < pastTheLast || *counter > pastTheLast + save_limits::kMostPieces) {
        Log::Warning("{} does not fit the saved cupboards; set to {}", list.counter.name, pastTheLast);
        list.counter.Store(data, pastTheLast);
    }
}

}  // namespace

// Without force the call only sets a mark, and while dataLoaded is false it does nothing at all.
void DataSaver::SaveNowOrLater(bool force) {
    if (force) {
        SaveData();
    } else if (dataLoaded) {
        needSave = true;
    }
}

std::vector<ShelfDatabox> DataSaver::LoadShelves() {
    const SavedList& list = saved::kShelfList;
    // Mended before the numbers are read, since a counter that is too low would hide the later
    // cupboards.
    MendShelfCounter(*data);
    return LoadNumbered<ShelfDatabox>(*data, list.items, list.CountedNumbers(*data), &ShelfDatabox::FurnitureIndex);
}

// A negative FurnitureIndex means a new cupboard, which takes its number from the counter. The
// caller needs the returned index to save the same cupboard again; an index of 0 or more replaces
// the record of that number.
int DataSaver::SaveShelf(ShelfDatabox shelf, bool force) {
    const SavedList& list = saved::kShelfList;
    if (shelf.FurnitureIndex < 0) {
        MendShelfCounter(*data);
        shelf.FurnitureIndex = list.counter.Get(*data);
        list.counter.Add(*data, 1);
    }
    // Read before the move below, after which shelf should no longer be relied on.
    const int index = shelf.FurnitureIndex;
    SetItem(*data, list.items, index, std::move(shelf));
    SaveNowOrLater(force);
    return index;
}

std::vector<HorseDatabox> DataSaver::LoadHorses() {
    std::vector<int> stalls = saved::kHorseItems.Numbers(*data);
    // Stalls run from 0 to kStallCount - 1, so with 8 stalls a horse numbered 8 is left out. Only
    // the list of numbers is trimmed; the record itself stays in the database.
    if (std::erase_if(stalls, [](int stall) { return stall >= HorseDatabox::kStallCount; }) > 0) {
        Log::Warning("the save holds horses in stalls that do not exist; skipped");
    }
    std::ranges::sort(stalls);
    return LoadNumbered<HorseDatabox>(*data, saved::kHorseItems, stalls, &HorseDatabox::HorseStallId);
}

void DataSaver::SaveHorse(const HorseDatabox& horse, bool force) {
    SaveHorses({horse}, force);
}

void DataSaver::SaveHorses(const std::vector<HorseDatabox>& horses, bool force) {
    for (HorseDatabox horse : horses) {
        const auto stored = FindItem<HorseDatabox>(*data, saved::kHorseItems, horse.HorseStallId);
        // The stored type wins over the caller's, so saving updates the stats and hire time of a
        // horse but cannot turn it into another one. RemoveHorse has to empty the stall before a
        // different type can go in. The loop works on a copy, so the caller's horse is unchanged.
        if (stored) horse.HorseTypeId = stored->HorseTypeId;
        SetItem(*data, saved::kHorseItems, horse.HorseStallId, horse);
    }
    SaveNowOrLater(force);
}

void DataSaver::RemoveHorse(int stallId) {
    RemoveItem(*data, saved::kHorseItems, stallId);
}

std::vector<WarehouseProductDatabox> DataSaver::GetWarehouseProducts() {
    const SavedItems& items = saved::kWarehouseItems;
    return LoadNumbered<WarehouseProductDatabox>(*data, items, items.Numbers(*data),
                                                 &WarehouseProductDatabox::ProductId);
}

void DataSaver::AddWarehouseProduct(int warehouseProductId, int countToAdd) {
    const auto stored = FindItem<WarehouseProductDatabox>(*data, saved::kWarehouseItems, warehouseProductId);
    // The sum is made in 64 bits, so two large counts cannot overflow before the clamp. A product
    // without a record starts from 0, and a negative countToAdd stops at 0 but keeps the record.
    const std::int64_t sum = std::int64_t{stored ? stored->ProductCount : 0} + countToAdd;
    const auto count = static_cast<int>(std::clamp<std::int64_t>(sum, 0, save_limits::kLargestCount));
    SetItem(*data, saved::kWarehouseItems, warehouseProductId, WarehouseProductDatabox{warehouseProductId, count});
}

void DataSaver::RemoveWarehouseProduct(int warehouseProductId, int countToRemove) {
    const auto stored = FindItem<WarehouseProductDatabox>(*data, saved::kWarehouseItems, warehouseProductId);
    if (!stored) return;
    // Of 5 pieces, taking 5 or 8 removes the record, while taking 3 leaves 2.
    if (stored->ProductCount <= countToRemove) {
        RemoveItem(*data, saved::kWarehouseItems, warehouseProductId);
    } else {
        // The count changes through the pointer to the stored record, so no SetItem follows.
        stored->ProductCount -= countToRemove;
    }
}

template <class T>
std::vector<std::shared_ptr<T>> DataSaver::LoadList(const SavedList& list) {
    // Only a list read while dataLoaded is set may later be replaced by SaveList. One read earlier
    // does not count as the player's own.
    if (dataLoaded) loadedLists.insert(list.items.prefix);
    std::vector<std::shared_ptr<T>> items;
    for (const int number : list.CountedNumbers(*data)) {
        if (auto item = FindItem<T>(*data, list.items, number)) items.push_back(std::move(item));
    }
    return items;
}

template <class T>
void DataSaver::SaveList(const SavedList& list, const std::vector<std::shared_ptr<T>>& items, bool force) {
    // A list that was not loaded stays as it is stored, so an owner that saves too early cannot
    // replace it with an empty one.
    if (loadedLists.contains(list.items.prefix)) {
        // The old records go first, or shrinking a list from five items to two would leave numbers
        // 2 to 4 behind.
        data->RemoveEntry(list.items.entry);
        list.counter.Store(*data, static_cast<double>(items.size()));
        int number = 0;
        // Items are numbered anew from 0 in the order of the vector, to match the counter: three
        // items become 0, 1 and 2 under a counter of 3.
        for (const auto& item : items) data->Share(list.items.entry, list.items.NameOf(number++), item);
    }
    // Either way: the caller may count on this save for other changes.
    SaveNowOrLater(force);
}

std::vector<CardboxDatabox> DataSaver::LoadCardboxes() {
    return Copies(LoadList<CardboxDatabox>(saved::kCardboxList));
}

void DataSaver::SaveCardboxes(const std::vector<CardboxDatabox>& cardboxes, bool force) {
    SaveList(saved::kCardboxList, StoredCopies(cardboxes), force);
}

std::vector<CartEntry> DataSaver::LoadOrders() {
    return Copies(LoadList<CartEntry>(saved::kOrderList));
}

void DataSaver::SaveOrders(const std::vector<CartEntry>& orders, bool force) {
    SaveList(saved::kOrderList, StoredCopies(orders), force);
}

std::vector<ActiveStoreServiceDatabox> DataSaver::LoadActiveStoreServices() {
    return Copies(LoadList<ActiveStoreServiceDatabox>(saved::kServiceList));
}

void DataSaver::SaveActiveStoreServices(const std::vector<ActiveStoreServiceDatabox>& services, bool force) {
    SaveList(saved::kServiceList, StoredCopies(services), force);
}

std::vector<std::shared_ptr<ActiveJobDatabox>> DataSaver::LoadActiveJobs() {
    return LoadList<ActiveJobDatabox>(saved::kJobList);
}

void DataSaver::SaveActiveJobs(const std::vector<std::shared_ptr<ActiveJobDatabox>>& jobs, bool force) {
    // The jobs are passed on without StoredCopies, so the database is given the caller's own
    // objects.
    SaveList(saved::kJobList, jobs, force);
}

}  // namespace tallowin
