// The player's side of a workshop job: naming the price of a new one, following one under way and speeding it up, and
// claiming the pay of a finished one, with one raise to be had for gems.
#pragma once

#include <functional>

#include "engine/ui/builders.h"
#include "game/hud/base_ui_screen.h"
#include "game/hud/price_negotiation_screen.h"

namespace tallowin {

class JobClient;
class MainUIManager;
class ProductData;
struct ActiveJobDatabox;

// The gems of a repair's speed-up: one for each half minute that has begun.
int JobSpeedUpPremium(float secondsLeft);

struct JobNegotiationsContext {
    Ref<tallowin::JobClient> JobClient;
    // With the price; answers whether the job was taken on.
    std::function<bool(tallowin::JobClient&, float)> OnAccept;
    std::function<void(tallowin::JobClient&)> OnReject;
};

class JobNegotiationsScreen : public PriceNegotiationScreen {
public:
    using Context = JobNegotiationsContext;

    // The client must want a part.
    void SetContext(Context value);
    void RenderDescription() override;
    void RenderProduct() override;

private:
    bool Accept(float price) override;
    void Reject() override;

    Context context;
    const ProductData* productData = nullptr;
};

class JobDetailsScreen : public BaseUIScreen {
public:
    Ref<Label> descriptionText;
    Ref<Label> productNameText;
    Ref<Image> productImage;
    Ref<Label> profitText;
    Ref<SceneObject> waitingForProductsGroup;
    Ref<Label> inWarehouse;
    Ref<Label> inPackages;
    Ref<SceneObject> whileRepairingGroup;
    Ref<Label> repairingTimerText;
    Ref<Label> premiumCostText;
    Ref<SceneObject> adSpeedUpButton;

    void Show() override;
    void Hide() override;
    void SetContext(JobClient& value);
    void Render();
    void RenderTimer(float time);
    void RenderPremiumCost();
    void UpdateAdSpeedUpButton();
    int GetRequiredPremium() const;

    void OnOkClick();
    void OnPremiumSpeedUpClick();
    void OnAdSpeedUpClick();
    // When the video has been watched to the end.
    void OnAdSpeedUpClickComplete();

    void FrameTick() override;

private:
    void OnJobStatusChanged(ActiveJobDatabox& job);
    // Closes and hands the client back to the player, as OK does.
    void Close();
    ActiveJobDatabox* Job() const;

    Ref<JobClient> client;
    const ProductData* productData = nullptr;
    bool renderTimer = false;
    float timerValue = 0;
};

class ClaimJobScreen : public BaseUIScreen {
public:
    static constexpr int UpgradeOfferPremiumCost = 2;
    static constexpr int UpgradeOfferPercentBonus = 10;

    Ref<Label> contentText;
    Ref<Label> costText;
    Ref<Label> offerText;
    Ref<Label> profitText;
    Ref<Label> upgradeOfferButtonText;
    Ref<SceneObject> upgradeOfferButton;

    void SetContext(JobClient& value);
    void OnUpgradeOffer();
    void OnClaim();

private:
    void Render();

    Ref<JobClient> client;
};

// All three, into the screens' overlays.
void BuildJobScreens(MainUIManager& screens);

}  // namespace tallowin
