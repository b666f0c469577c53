/*
 * Answers for a group of shelves as if they were one: what they hold, what is for sale and which
 * product a shopper gets. Holding products and having some to buy are separate tests, since a
 * stocked shelf without an available price passes just the first.
 */
#include "game/store/shelves_list.h"

#include "engine/scene/random.h"
#include "game/store/distinct.h"
#include "game/store/shelf.h"

namespace tallowin {

bool ShelvesList::HasProducts() const {
    return GetFirstProductData() != nullptr;
}

bool ShelvesList::HasProductsToBuy() const {
    return std::ranges::any_of(Shelves, [](const Ref<Shelf>& shelf) { return shelf->HasProductsToBuy(); });
}

const ProductData* ShelvesList::GetFirstProductData() const {
    for (const Ref<Shelf>& shelf : Shelves) {
        if (shelf->HasProducts()) return shelf->CurrentProductData();
    }
    return nullptr;
}

std::vector<const ProductData*> ShelvesList::GetAvailableProducts() const {
    std::vector<const ProductData*> kinds;
    for (const Ref<Shelf>& shelf : Shelves) {
        if (shelf->HasProductsToBuy()) AppendIfNew(kinds, shelf->CurrentProductData());
    }
    return kinds;
}

ShopProduct* ShelvesList::GetRandomProductToBuy() {
    std::vector<Shelf*> offering;
    for (const Ref<Shelf>& shelf : Shelves) {
        if (shelf->HasProductsToBuy()) offering.push_back(shelf.Get());
    }
    if (offering.empty()) return nullptr;
    // The draw is between shelves, not products, so a shelf with one unit enters on the same terms
    // as one with nine.
    return offering[Random::Range(0, static_cast<int>(offering.size()))]->RemoveLastProduct();
}

}  // namespace tallowin
