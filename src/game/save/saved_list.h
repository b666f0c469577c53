// Where each list of the save lies in the database: its items are the values PREFIX0, PREFIX1 and so on of one entry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/save/saved_values.h"

namespace tallowin {

struct SavedItems {
    EntryKey entry;
    std::string_view prefix;

    std::string NameOf(int number) const;
    // The numbers of the items that are really there, in stored order.
    std::vector<int> Numbers(const RecordDatabase& data) const;
};

// Items numbered from 0, with a counter beside them.
struct SavedList {
    SavedItems items;
    SavedValue<int> counter;
    // Whether a save without the counter has no such list, rather than a damaged one.
    bool counterIsOptional = false;

    // The numbers to load, in rising order and no more than save_limits::kMostPieces. Going by what is there, no
    // counter can make it loop for long; where the counter cannot be read, every item counts.
    std::vector<int> CountedNumbers(RecordDatabase& data) const;

private:
    std::vector<int> WithinReason(std::vector<int> numbers) const;
};

namespace saved {

inline constexpr EntryKey kShelves{"Shelves", "Shelves"};
inline constexpr EntryKey kCardboxes{"Cardboxes", "Cardboxes"};

inline constexpr SavedItems kHorseItems{{"Horses", "Horses"}, "Stall_"};
inline constexpr SavedItems kWarehouseItems{{"Warehouse", "WarehouseProducts"}, "Product_"};

inline constexpr SavedList kShelfList{{kShelves, "Shelf_"}, {kShelves, "ShelvesNumber", kSignedCount}};
inline constexpr SavedList kCardboxList{{kCardboxes, "Cardbox_"}, {kCardboxes, "CardboxNumber", kSignedCount}};
inline constexpr SavedList kOrderList{{{"Orders", "OrdersList"}, "Order_"}, {kOrders, "CurrentOrders", kSignedCount}};
inline constexpr SavedList kServiceList{{{"StoreServices", "ActiveStoreServicesList"}, "ActiveStoreService_"},
                                        {{"StoreServices", "StoreServices"}, "ActiveStoreServicesNumber", kSignedCount},
                                        /*counterIsOptional=*/true};
inline constexpr SavedList kJobList{{{"Jobs", "ActiveJobsList"}, "ActiveJob_"},
                                    {kJobs, "JobsNumber", kSignedCount},
                                    /*counterIsOptional=*/true};

}  // namespace saved
}  // namespace tallowin
