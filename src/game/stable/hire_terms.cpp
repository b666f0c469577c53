/*
 * Draws the length of a hire, and works out its price range from that length and the horse's own
 * price.
 */
#include "game/stable/hire_terms.h"

#include <cmath>

#include "engine/scene/random.h"

namespace tallowin {
namespace {

// What the lowest and the highest price of the shortest hire are worth, in steps of time.
constexpr float kLowestHireSteps = 1;
constexpr float kHighestHireSteps = 5;

int RoundHalfToEven(float value) {
    return static_cast<int>(std::lrint(value));
}

}  // namespace

// With the defaults there are six steps between 120 and 240, and the draw gives 120 to 220.
int HireTerms::DrawHireTime() const {
    return baseHireTime + Random::Range(0, (maxHireTime - baseHireTime) / hireTimeStep) * hireTimeStep;
}

HirePrices HireTerms::PricesFor(int buyPrice, int hireTime) const {
    const int extraSteps = (hireTime - baseHireTime) / hireTimeStep;
    const auto price = [&](float steps) {
        const float share = steps * baseHireStepMultiplier + baseHireStepMultiplier * static_cast<float>(extraSteps);
        return RoundHalfToEven(share * static_cast<float>(buyPrice) + static_cast<float>(baseHireCost));
    };
    const int min = price(kLowestHireSteps);
    const int max = price(kHighestHireSteps);
    return {.min = min, .threshold = RoundHalfToEven(static_cast<float>(min + max) / 2), .max = max};
}

}  // namespace tallowin
