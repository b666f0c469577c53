// The offer of a few minutes of better income: a small bonus for nothing, or a larger one for gems.
#pragma once

#include "engine/ui/builders.h"
#include "game/hud/base_ui_screen.h"

namespace tallowin {

class IncomeBonusScreen : public BaseUIScreen {
public:
    Ref<Label> premiumCostText;

    void Show() override;
    void OnFreeBonusClicked();
    void OnPremiumBonusClicked();
};

IncomeBonusScreen& BuildIncomeBonusScreen(UiParent layer);

}  // namespace tallowin
