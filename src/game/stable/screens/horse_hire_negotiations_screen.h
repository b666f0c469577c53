// Where the player names the price of a hire to the client who has asked for a horse.
#pragma once

#include <functional>

#include "game/hud/price_negotiation_screen.h"

namespace tallowin {

class HorseEntity;
class HorseHireOfferingClient;

class HorseHireNegotiationsScreen : public PriceNegotiationScreen {
public:
    struct Context {
        Ref<tallowin::HorseHireOfferingClient> HorseHireOfferingClient;
        // With the price; answers whether the client took the horse.
        std::function<bool(tallowin::HorseHireOfferingClient&, float)> OnAccept;
        std::function<void(tallowin::HorseHireOfferingClient&)> OnReject;
    };

    Ref<Label> hireTimeText;

    // The client must have chosen a horse.
    void SetContext(Context value);
    void RenderDescription() override;
    void RenderProduct() override;

private:
    bool Accept(float price) override { return context.OnAccept(*context.HorseHireOfferingClient, price); }
    void Reject() override { context.OnReject(*context.HorseHireOfferingClient); }

    Context context;
    Ref<HorseEntity> horseEntity;
};

}  // namespace tallowin
