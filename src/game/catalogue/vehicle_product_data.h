// A vehicle for sale. It fetches what a buyer offers, not what its label asks.
#pragma once

#include <stdexcept>

#include "game/catalogue/product_data.h"

namespace tallowin {

enum class OfferTypes { Bad, Normal, Good };

// Dollars, from `min` up to but not including `max`.
struct OfferRange {
    int min = 0;
    int max = 0;
};

class VehicleProductData : public ProductData {
public:
    OfferRange BadOfferMinMax;
    OfferRange NormalOfferMinMax;
    OfferRange GoodOfferMinMax;
    int UpgradeOfferPercentBonus = 10;

    OfferRange GetMinMaxForOfferType(OfferTypes offerType) const {
        switch (offerType) {
            case OfferTypes::Bad: return BadOfferMinMax;
            case OfferTypes::Normal: return NormalOfferMinMax;
            case OfferTypes::Good: return GoodOfferMinMax;
        }
        throw std::out_of_range("offerType");
    }
};

}  // namespace tallowin
