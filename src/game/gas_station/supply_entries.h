// The shop's supplies tab: how full each cistern and each cleaning fluid is, the deliveries and pump upgrades on
// offer, and the running deliveries with their speed-ups and countdowns. Fuel and cleaning-fluid members are twins.
#pragma once

#include <string>
#include <vector>

#include "engine/text/localization.h"
#include "engine/ui/builders.h"
#include "game/core/interfaces.h"
#include "game/gas_station/fuel_cistern.h"
#include "game/gas_station/washing.h"

namespace tallowin {

class Button;
class CleaningFluidOrderData;
class CleaningFluidType;
class FuelOrderData;
class FuelType;
class GasPumpUpgrade;
class Image;
class Label;
class ShopScreen;

// The shop that holds the supplies tab; null in a scene without the game's screens.
ShopScreen* SuppliesShop();

// "12 premium": what speeding up a delivery with this much time left costs.
int SupplySpeedUpPrice(float remainSeconds);

// How full one kind of supply is. The fuel's row and the fluid's are twins that differ in what they read and in the
// event that says their level changed.
template <class Type, Event<const Type&>& LevelChanged>
class SupplyLevelEntry : public Component {
public:
    Ref<Label> nameLabel;
    Ref<Label> statusLabel;
    Ref<Image> statusProgressBar;

    void Initialize(const Type& type) {
        bound = &type;
        Render();
    }
    virtual void Render() = 0;

    void OnFirstFrame() override {
        Render();
        LevelChanged.Subscribe(*this, [this](const Type& type) {
            if (&type == bound) Render();
        });
        Localization::Get().LocaleChanged.Subscribe(*this, [this] { Render(); });
    }
    void OnDestroyed() override {
        LevelChanged.Unsubscribe(*this);
        Localization::Get().LocaleChanged.Unsubscribe(*this);
    }

protected:
    // "120/500 L" and the bar to match.
    void ShowLevel(const Type& type, float amount, float capacity);

    const Type* bound = nullptr;
};

// How full the cistern of one fuel is; hidden while the fuel has no cistern in use.
class FuelEntry : public SupplyLevelEntry<FuelType, FuelCistern::FillAmountChanged> {
public:
    const FuelType*& fuelType = bound;

    void Render() override;
};

// How much of one cleaning fluid the washing stations hold; always shown.
class CleaningFluidEntry
    : public SupplyLevelEntry<CleaningFluidType, WashingStationsManager::CleaningFluidAmountChanged> {
public:
    const CleaningFluidType*& cleaningFluidType = bound;

    void Render() override;
};

// A row of the lists of deliveries and pump upgrades on offer: its name, what it does and its price, written again
// on a change of language while it is shown. The three rows differ in what they bind and in what else they show.
// Its bodies are made, once for each of the three, beside theirs.
template <class Data>
class SupplyOfferEntry : public Component, public IUpdatable {
public:
    Ref<Label> Name;
    Ref<Label> Desc;
    Ref<Label> Price;

    // Takes a `Data`.
    void Init(const IBuyable& buyable) override;
    virtual void UpdateData() = 0;

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    // The name, the description and the price; the buy button under `buyGroup` pales while it is out of reach.
    void ShowOffer(const SceneObject* buyGroup);

    const Data* bound = nullptr;
};

class BuyFuelOrderEntry : public SupplyOfferEntry<FuelOrderData> {
public:
    Ref<Label> RequiredLicense;
    Ref<SceneObject> ownedLicenseGroup;
    Ref<SceneObject> notOwnedLicenseGroup;
    const FuelOrderData*& fuelOrderData = bound;

    void UpdateState() override { UpdateAvailable(); }
    void UpdateData() override;
    void UpdateAvailable();
    // False when the delivery was refused.
    bool OnBuyClick();
};

class BuyCleaningFluidOrderEntry : public SupplyOfferEntry<CleaningFluidOrderData> {
public:
    const CleaningFluidOrderData*& orderData = bound;

    // Empty by design: a fluid delivery needs no licence.
    void UpdateState() override {}
    void UpdateData() override;
    bool OnBuyClick();
};

// The running delivery of one kind, with its speed-up buttons until its tanker is on the road.
class SupplyOrderStatus : public Component {
public:
    enum class Kind { Fuel, CleaningFluid };

    Kind kind = Kind::Fuel;
    Ref<SceneObject> speedUpButtonsGroup;
    Ref<Label> premiumPrice;

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;
    void FrameTick() override;
    void Render();
    void UpdatePremiumVal();
    void OnSpeedUpPremiumClick();
    void OnSpeedUpAdsClick();

private:
    Routine Start();

    int premiumVal = 0;
    float timer = 0;
    bool watching = false;
};

// "Next delivery 1:35", or that the supplier is on the way, or that nothing is coming.
class SupplyOrderTimeElement : public Component {
public:
    SupplyOrderStatus::Kind kind = SupplyOrderStatus::Kind::Fuel;
    Ref<Label> label;

    void OnFirstFrame() override;
    void OnDestroyed() override;
    void FrameTick() override;
    void Render();

private:
    float timer = 0;
};

class GasPumpUpgradeEntry : public SupplyOfferEntry<GasPumpUpgrade> {
public:
    Ref<Label> RequiredLicense;
    Ref<Label> RequiredStoreLevel;
    Ref<Label> RequiredGasPumpUpgrade;
    Color goodColor;
    Color badColor;
    Ref<SceneObject> ownedLicenseGroup;
    Ref<SceneObject> notOwnedLicenseGroup;
    Ref<Button> buyButton;
    Ref<SceneObject> ownedLabel;
    const GasPumpUpgrade*& gasPumpUpgrade = bound;

    void UpdateState() override { UpdateAvailable(); }
    void UpdateData() override;
    void UpdateAvailable();
    bool OnBuyClick();

    // Also written again when the store's level, the licences, the cisterns or the pumps' upgrades change.
    void OnEnabled() override;
    void OnDisabled() override;
};

// The rows of the shop's lists of deliveries and pump upgrades.
SceneObject& BuildFuelOrderEntry(UiParent list);
SceneObject& BuildCleaningFluidOrderEntry(UiParent list);
SceneObject& BuildGasPumpUpgradeEntry(UiParent list);

// The supplies page of the shop: a level row for each fuel and fluid, the status of each kind of delivery and its
// countdown, and the lists of deliveries and pump upgrades on offer, which the forecourt's start would fill.
void BuildSuppliesTab(ShopScreen& shop, const std::vector<const FuelType*>& fuels,
                      const std::vector<const CleaningFluidType*>& fluids);

}  // namespace tallowin
