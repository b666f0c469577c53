/*
 * Works out which numbered items of a list to load, going by the names that are stored instead of
 * counting up to the stored counter. Names give numbers, which are sorted, cut off at the counter
 * and then capped. A count that disagrees is logged but does not stop the load.
 */
#include "game/save/saved_list.h"

#include <algorithm>
#include <charconv>

#include "platform/log.h"

namespace tallowin {

std::string SavedItems::NameOf(int number) const {
    return fmt::format("{}{}", prefix, number);
}

std::vector<int> SavedItems::Numbers(const RecordDatabase& data) const {
    std::vector<int> numbers;
    for (const std::string& name : data.ValueNames(entry)) {
        if (!name.starts_with(prefix)) continue;
        int number = -1;
        std::from_chars(name.data() + prefix.size(), name.data() + name.size(), number);
        // Rebuilding the name refuses what from_chars lets through: Shelf_07 and Shelf_7x both
        // parse as 7, but NameOf(7) is Shelf_7. Without digits, or on overflow, the number stays
        // -1.
        if (number >= 0 && number <= save_limits::kLargestCount && name == NameOf(number)) {
            numbers.push_back(number);
        } else {
            Log::Warning("stored value {} has no usable number; skipped", name);
        }
    }
    return numbers;
}

std::vector<int> SavedList::CountedNumbers(RecordDatabase& data) const {
    if (counterIsOptional && !data.Has(counter.entry, counter.name)) return {};
    std::vector<int> numbers = items.Numbers(data);
    // Sorted before the cap, so that the cap keeps the lowest numbers.
    std::ranges::sort(numbers);

    const std::shared_ptr<int> count = counter.Find(data);
    if (!count || *count < 0) {
        Log::Warning("the save has no readable {}; loading the {} items it holds", counter.name, numbers.size());
        return WithinReason(std::move(numbers));
    }
    const bool agrees = std::ssize(numbers) == *count;
    if (!agrees) Log::Warning("{} is {}, but the save holds {} items", counter.name, *count, numbers.size());
    // With a counter of 3 and items 0, 2, 5 and 6, this leaves 0 and 2. The gap at 1 stays a gap.
    std::erase_if(numbers, [&](int number) { return number >= *count; });
    return WithinReason(std::move(numbers));
}

// Each item becomes something in the world, and bringing back many thousands would take the start for ever.
std::vector<int> SavedList::WithinReason(std::vector<int> numbers) const {
    if (std::ssize(numbers) > save_limits::kMostPieces) {
        Log::Warning("the save holds {} items {}; loading the first {}", numbers.size(), items.prefix,
                     save_limits::kMostPieces);
        numbers.resize(save_limits::kMostPieces);
    }
    return numbers;
}

}  // namespace tallowin
