// The dollars and the gems on the HUD, with the flash of the last change and the income bonus's countdown below them.
#pragma once

#include <string>

#include "engine/ui/builders.h"
#include "platform/clock.h"

namespace tallowin {

struct IncomeBonusDatabox;

// "+12.5", "-3"
std::string DollarsChangeText(float change);
// "+5% | 09:59"
std::string IncomeBonusText(const IncomeBonusDatabox& bonus, WallTime now);

class CurrencyCounters : public Component {
public:
    Ref<Label> Dollars;
    Ref<Label> PremiumCurrency;
    Ref<Label> AddDollarsValue;
    Ref<Label> ExtraDollarsIncome;

    void UpdateDollars(float value);
    void UpdatePremium(int value);
    // With the amount added or, negative, taken.
    void ShowDollarsChange(float change);

    void OnFirstFrame() override;
    void FrameTick() override;

private:
    Tween hideTweener;
};

CurrencyCounters& BuildCurrencyCounters(UiParent safeArea);

}  // namespace tallowin
