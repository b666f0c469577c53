// A buyer's offer for a vehicle, beside what the vehicle cost: to accept, to reject, or to raise once for gems.
#pragma once

#include "engine/ui/builders.h"
#include "game/hud/base_ui_screen.h"

namespace tallowin {

class NegotiationsClient;
class Vehicle;

class NegotiationsScreen : public BaseUIScreen {
public:
    Ref<Label> contentText;
    Ref<Label> costText;
    Ref<Label> offerText;
    Ref<Label> profitText;
    Ref<Label> upgradeOfferButtonText;
    Color badProfitColor = Theme::kRed;
    Color normalProfitColor = Theme::kInk;
    Color goodProfitColor = Theme::kGreen;
    Ref<SceneObject> upgradeOfferButton;
    int upgradeOfferPremiumCost = 2;

    void SetContext(NegotiationsClient& client, Vehicle& vehicle);
    void OnAccept();
    void OnReject();
    void OnUpgradeOffer();

private:
    struct Context {
        Ref<NegotiationsClient> client;
        Ref<Vehicle> vehicle;
    };

    void Render();
    Color ProfitColor(int profit) const;

    // Empty once the player has answered: a button clicks a moment after its release, so two clicks can be under way.
    Context context;
};

NegotiationsScreen& BuildNegotiationsScreen(UiParent layer);

}  // namespace tallowin
