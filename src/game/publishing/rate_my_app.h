// Asks the app store for its review prompt on some new days, three times at most.
#pragma once

#include <string>

#include "game/core/singleton.h"

namespace tallowin {

class RateMyApp : public Singleton<RateMyApp> {
public:
    RateMyApp();

    std::string appUrl;

    // At each new day.
    void ShowRateApp();
    // Without the checks.
    void ShowRating() { StartRoutine(RequestReview()); }

private:
    Routine RequestReview();
};

}  // namespace tallowin
