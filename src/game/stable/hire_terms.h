// How long horses are hired for, and what a hire may cost. A dearer horse and a longer hire fetch more.
#pragma once

namespace tallowin {

// Whole dollars. Up to the threshold a price is agreed for nothing; above it, for premium currency.
struct HirePrices {
    int min = 0;
    int threshold = 0;
    int max = 0;

    bool operator==(const HirePrices&) const = default;
};

struct HireTerms {
    // Seconds.
    int baseHireTime = 120;
    int maxHireTime = 240;
    int hireTimeStep = 20;
    int baseHireCost = 100;
    // The share of the horse's price that each step of time adds.
    float baseHireStepMultiplier = 0.01f;

    // A whole number of steps above the base time, and below the longest.
    int DrawHireTime() const;
    HirePrices PricesFor(int buyPrice, int hireTime) const;
};

}  // namespace tallowin
