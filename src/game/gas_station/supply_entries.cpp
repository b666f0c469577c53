#include "game/gas_station/supply_entries.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/scene/time.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "game/computer/shop_screen.h"
#include "game/computer/shop_screen_prefab.h"
#include "game/core/game_manager.h"
#include "game/core/localization_manager.h"
#include "game/core/rewarded_type.h"
#include "game/core/sound_engine.h"
#include "game/core/utils.h"
#include "game/gas_station/fuel_cistern.h"
#include "game/gas_station/fuel_supply.h"
#include "game/gas_station/fuel_type.h"
#include "game/gas_station/gas_pump.h"
#include "game/gas_station/supply_orders.h"
#include "game/gas_station/tanker.h"
#include "game/gas_station/washing.h"
#include "game/hud/hud_parts.h"
#include "game/hud/money_text.h"
#include "game/save/data_saver.h"

namespace tallowin {
namespace {

// A delivery this close to arriving is free to hurry.
constexpr float kNearlyThere = 0.01f;
constexpr float kSecondsPerPremium = 30;

void Click() {
    if (auto* sound = SoundEngine::TryInstance()) sound->PlayUIClip(UIClipType::CLICK);
}

void Completed() {
    if (auto* sound = SoundEngine::TryInstance()) sound->PlayUIClip(UIClipType::COMPLETED);
}

bool TakeDollars(float price) {
    if (DataSaver::Instance().GetDollars() < price) return false;
    Completed();
    GameManager::Instance().DecreaseDollars(price);
    return true;
}

std::string Amounts(float amount, float capacity, const std::string& unit) {
    return fmt::format("{}/{} {}", amount, capacity, unit);
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

int SupplySpeedUpPrice(float remainSeconds) {
    return remainSeconds < kNearlyThere ? 0 : static_cast<int>(remainSeconds / kSecondsPerPremium) + 1;
}

void FuelEntry::Initialize(const FuelType& type) {
    fuelType = &type;
    Render();
}

void FuelEntry::OnFirstFrame() {
    Render();
    FuelCistern::FillAmountChanged.Subscribe(*this, [this](const FuelType& type) {
        if (&type == fuelType) Render();
    });
    Localization::Get().LocaleChanged.Subscribe(*this, [this] { Render(); });
}

void FuelEntry::OnDestroyed() {
    FuelCistern::FillAmountChanged.Unsubscribe(*this);
    Localization::Get().LocaleChanged.Unsubscribe(*this);
}

void FuelEntry::Render() {
    const auto* cisterns = CisternsManager::TryInstance();
    const FuelCistern* cistern = cisterns && fuelType ? cisterns->FindCisternWithFuelType(fuelType) : nullptr;
    if (!cistern || !cistern->Object().IsActive()) return Object().SetActive(false);
    Object().SetActive(true);
    nameLabel->SetText(fuelType->LocalizedName());
    statusLabel->SetText(Amounts(cistern->FillAmount(), cistern->Capacity(), fuelType->LocalizedUnit()));
    statusProgressBar->fillAmount = cistern->fillRatio();
}

void CleaningFluidEntry::Initialize(const CleaningFluidType& type) {
    cleaningFluidType = &type;
    Render();
}

void CleaningFluidEntry::OnFirstFrame() {
    Render();
    WashingStationsManager::CleaningFluidAmountChanged.Subscribe(*this, [this](const CleaningFluidType& type) {
        if (&type == cleaningFluidType) Render();
    });
    Localization::Get().LocaleChanged.Subscribe(*this, [this] { Render(); });
}

void CleaningFluidEntry::OnDestroyed() {
    WashingStationsManager::CleaningFluidAmountChanged.Unsubscribe(*this);
    Localization::Get().LocaleChanged.Unsubscribe(*this);
}

void CleaningFluidEntry::Render() {
    if (!cleaningFluidType) return;
    const CleaningFluidType& fluid = *cleaningFluidType;
    nameLabel->SetText(fluid.LocalizedName());
    statusLabel->SetText(Amounts(fluid.GetAmount(), fluid.MaxCapacity(), fluid.LocalizedUnit()));
    statusProgressBar->fillAmount =
        fluid.MaxCapacity() > 0 ? std::clamp(fluid.GetAmount() / fluid.MaxCapacity(), 0.0f, 1.0f) : 0;
}

void BuyFuelOrderEntry::Init(const IBuyable& buyable) {
    fuelOrderData = dynamic_cast<const FuelOrderData*>(&buyable);
    UpdateData();
    UpdateAvailable();
}

void BuyFuelOrderEntry::UpdateData() {
    if (!fuelOrderData) return;
    Name->SetText(fuelOrderData->GetName());
    Desc->SetText(fuelOrderData->GetDescription());
    Price->SetText(PlainDollarsText(fuelOrderData->unitPrice));
    const FuelSupplyLicenseData* license = nullptr;
    if (const auto* supply = FuelSupplyManager::TryInstance()) {
        for (const FuelSupplyLicenseData* each : supply->LicensedFuelSupplies) {
            if (std::ranges::find(each->licensedProducts, fuelOrderData) != each->licensedProducts.end()) {
                license = each;
                break;
            }
        }
    }
    // A delivery that no licence lists has no licence to name.
    RequiredLicense->Object().SetActive(license != nullptr);
    if (license) {
        RequiredLicense->SetText(
            fmt::format("{}: {} {}", LocalizationManager::GetLocalizedString("UI_REQUIRED_FUEL_SUPPLY_LICENSE"),
                        LocalizationManager::GetLocalizedString(license->GetName()), license->storeEntryId + 1));
    }
}

void BuyFuelOrderEntry::UpdateAvailable() {
    const bool owned = fuelOrderData && fuelOrderData->License && fuelOrderData->License->IsUnlocked();
    SetShown(ownedLicenseGroup, owned);
    SetShown(notOwnedLicenseGroup, !owned);
}

bool BuyFuelOrderEntry::OnBuyClick() {
    Click();
    auto* orders = FuelOrdersManager::TryInstance();
    const auto* tankers = TankersManager::TryInstance();
    if (!fuelOrderData || !orders || orders->HasActiveOrder()) return false;
    if (tankers && tankers->HasAnyTankerIncomingOrTankingCisternWithFuelType(fuelOrderData->fuelType)) return false;
    if (!TakeDollars(fuelOrderData->unitPrice)) return false;
    orders->StartFuelOrder(*fuelOrderData);
    return true;
}

void BuyCleaningFluidOrderEntry::Init(const IBuyable& buyable) {
    orderData = dynamic_cast<const CleaningFluidOrderData*>(&buyable);
    UpdateData();
}

void BuyCleaningFluidOrderEntry::UpdateData() {
    if (!orderData) return;
    Name->SetText(orderData->GetName());
    Desc->SetText(orderData->GetDescription());
    Price->SetText(PlainDollarsText(orderData->unitPrice));
}

bool BuyCleaningFluidOrderEntry::OnBuyClick() {
    Click();
    auto* orders = CleaningFluidOrdersManager::TryInstance();
    const auto* tankers = TankersManager::TryInstance();
    const auto* stations = WashingStationsManager::TryInstance();
    if (!orderData || !orderData->cleaningFluidType || !orders || !stations || orders->HasActiveOrder()) return false;
    if (tankers && tankers->HasAnyWashingStationFillerIncomingOrTanking()) return false;
    // The stock is that of the fluid with this product id; a full one takes no more.
    const int id = orderData->cleaningFluidType->productId;
    const auto& fluids = stations->CleaningFluidTypes();
    const auto fluid =
        std::ranges::find_if(fluids, [id](const CleaningFluidType* each) { return each && each->productId == id; });
    if (fluid != fluids.end() && (*fluid)->GetAmount() >= (*fluid)->MaxCapacity()) return false;
    if (!TakeDollars(orderData->unitPrice)) return false;
    orders->StartOrder(*orderData);
    return true;
}

void SupplyOrderStatus::OnCreated() {
    GameManager::PostInitialized.Subscribe(*this, &SupplyOrderStatus::Render);
}

void SupplyOrderStatus::OnFirstFrame() {
    StartRoutine(Start());
}

Routine SupplyOrderStatus::Start() {
    timer = 0;
    co_await NextFrame();
    Render();
    const auto listen = [this](auto& orders) {
        orders.OnOrderEnded.Subscribe(*this, &SupplyOrderStatus::Render);
        orders.OnOrderStarted.Subscribe(*this, &SupplyOrderStatus::Render);
    };
    if (kind == Kind::Fuel) {
        if (auto* orders = FuelOrdersManager::TryInstance()) listen(*orders);
    } else if (auto* orders = CleaningFluidOrdersManager::TryInstance()) {
        listen(*orders);
    }
}

void SupplyOrderStatus::OnDestroyed() {
    GameManager::PostInitialized.Unsubscribe(*this);
    if (auto* orders = FuelOrdersManager::TryInstance()) {
        orders->OnOrderEnded.Unsubscribe(*this);
        orders->OnOrderStarted.Unsubscribe(*this);
    }
    if (auto* orders = CleaningFluidOrdersManager::TryInstance()) {
        orders->OnOrderEnded.Unsubscribe(*this);
        orders->OnOrderStarted.Unsubscribe(*this);
    }
}

bool SupplyOrderStatus::HasOrder() const {
    if (kind == Kind::Fuel) {
        const auto* orders = FuelOrdersManager::TryInstance();
        return orders && orders->FuelOrderData();
    }
    const auto* orders = CleaningFluidOrdersManager::TryInstance();
    return orders && orders->CleaningFluidOrderData();
}

void SupplyOrderStatus::Render() {
    bool onRoad = false;
    if (kind == Kind::Fuel) {
        if (const auto* orders = FuelOrdersManager::TryInstance()) onRoad = orders->TankerOnRoad();
    } else if (const auto* orders = CleaningFluidOrdersManager::TryInstance()) {
        onRoad = orders->TankerOnRoad();
    }
    watching = HasOrder();
    const bool hurryable = watching && !onRoad;
    SetShown(speedUpButtonsGroup, hurryable);
    if (hurryable) UpdatePremiumVal();
}

void SupplyOrderStatus::FrameTick() {
    if (!watching) return;
    timer += Time::Delta();
    if (timer <= kRenderEvery) return;
    timer = 0;
    Render();
}

void SupplyOrderStatus::UpdatePremiumVal() {
    float remain = 0;
    if (kind == Kind::Fuel) {
        if (const auto* orders = FuelOrdersManager::TryInstance()) remain = orders->RemainTime();
    } else if (const auto* orders = CleaningFluidOrdersManager::TryInstance()) {
        remain = orders->RemainTime();
    }
    premiumVal = SupplySpeedUpPrice(remain);
    if (premiumPrice) premiumPrice->SetText(PremiumPriceText(premiumVal));
}

void SupplyOrderStatus::OnSpeedUpPremiumClick() {
    Click();
    GameManager& game = GameManager::Instance();
    if (!game.HasEnoughPremium(premiumVal)) return;
    game.DecreasePremium(premiumVal);
    if (kind == Kind::Fuel) {
        if (auto* orders = FuelOrdersManager::TryInstance()) orders->SpeedupCurrentOrder();
    } else if (auto* orders = CleaningFluidOrdersManager::TryInstance()) {
        orders->SpeedupCurrentOrder();
    }
}

void SupplyOrderStatus::OnSpeedUpAdsClick() {
    Click();
    GameManager::Instance().ShowRewarded(
        kind == Kind::Fuel ? RewardedType::SPEED_UP_FUEL_DELIVERY : RewardedType::SPEED_UP_CLEANING_FLUID_DELIVERY, 0);
}

void SupplyOrderTimeElement::OnFirstFrame() {
    const auto listen = [this](auto& orders) {
        orders.OnOrderEnded.Subscribe(*this, &SupplyOrderTimeElement::Render);
        orders.OnOrderStarted.Subscribe(*this, &SupplyOrderTimeElement::Render);
    };
    if (kind == SupplyOrderStatus::Kind::Fuel) {
        if (auto* orders = FuelOrdersManager::TryInstance()) listen(*orders);
    } else if (auto* orders = CleaningFluidOrdersManager::TryInstance()) {
        listen(*orders);
    }
    Render();
}

void SupplyOrderTimeElement::OnDestroyed() {
    if (auto* orders = FuelOrdersManager::TryInstance()) {
        orders->OnOrderEnded.Unsubscribe(*this);
        orders->OnOrderStarted.Unsubscribe(*this);
    }
    if (auto* orders = CleaningFluidOrdersManager::TryInstance()) {
        orders->OnOrderEnded.Unsubscribe(*this);
        orders->OnOrderStarted.Unsubscribe(*this);
    }
}

void SupplyOrderTimeElement::FrameTick() {
    timer += Time::Delta();
    if (timer <= kRenderEvery) return;
    timer = 0;
    Render();
}

void SupplyOrderTimeElement::Render() {
    bool active = false;
    float remain = 0;
    bool coming = false;
    const auto* tankers = TankersManager::TryInstance();
    if (kind == SupplyOrderStatus::Kind::Fuel) {
        if (const auto* orders = FuelOrdersManager::TryInstance()) {
            active = orders->HasActiveOrder();
            remain = orders->RemainTime();
        }
        coming = tankers && tankers->HasAnyTankerIncomingOrTankingCistern();
    } else {
        if (const auto* orders = CleaningFluidOrdersManager::TryInstance()) {
            active = orders->HasActiveOrder();
            remain = orders->RemainTime();
        }
        coming = tankers && tankers->HasAnyWashingStationFillerIncomingOrTanking();
    }
    if (active) {
        label->SetText(LocalizationManager::GetLocalizedString("UI_NEXT_DELIVERY") + " " + Utils::FormatTime(remain));
    } else {
        label->SetKey(coming ? "UI_SUPPLIER_ON_THE_WAY" : "UI_NO_INCOMING_DELIVERY");
    }
}

void GasPumpUpgradeEntry::Init(const IBuyable& buyable) {
    gasPumpUpgrade = dynamic_cast<const GasPumpUpgrade*>(&buyable);
    UpdateData();
    UpdateAvailable();
}

void GasPumpUpgradeEntry::OnEnabled() {
    const auto again = [this] {
        UpdateData();
        UpdateAvailable();
    };
    Localization::Get().LocaleChanged.Subscribe(*this, [this] { UpdateData(); });
    GameManager::StoreLevelChanged.Subscribe(*this, again);
    FuelSupplyManager::LicenseUnlocked.Subscribe(*this, again);
    FuelSupplyManager::NewCisternUnlocked.Subscribe(*this, [again](const FuelType&) { again(); });
    GasPumpsManager::GasPumpUpgrade.Subscribe(*this, again);
}

void GasPumpUpgradeEntry::OnDisabled() {
    Localization::Get().LocaleChanged.Unsubscribe(*this);
    GameManager::StoreLevelChanged.Unsubscribe(*this);
    FuelSupplyManager::LicenseUnlocked.Unsubscribe(*this);
    FuelSupplyManager::NewCisternUnlocked.Unsubscribe(*this);
    GasPumpsManager::GasPumpUpgrade.Unsubscribe(*this);
}

void GasPumpUpgradeEntry::UpdateData() {
    if (!gasPumpUpgrade) return;
    const GasPumpUpgrade& upgrade = *gasPumpUpgrade;
    Name->SetText(upgrade.GetName());
    Desc->SetText(upgrade.GetDescription());
    Price->SetText(PlainDollarsText(upgrade.unitPrice));
    const bool levelReached = DataSaver::Instance().GetStoreLevel() >= upgrade.RequiredStoreLevel;
    RequiredStoreLevel->SetText(fmt::format("{} {}", LocalizationManager::GetLocalizedString("UI_REQUIRED_STORE_LEVEL"),
                                            upgrade.RequiredStoreLevel + 1));
    RequiredStoreLevel->Tint(levelReached ? goodColor : badColor);

    const std::string required = LocalizationManager::GetLocalizedString("UI_REQUIRED");
    std::vector<std::string> licenseLines;
    bool licensesOwned = true;
    for (const FuelSupplyLicenseData* license : upgrade.requiredFuelSupplyLicenses) {
        if (!license) continue;
        licenseLines.push_back(fmt::format("{}: {} {}", required,
                                           LocalizationManager::GetLocalizedString(license->GetName()),
                                           license->storeEntryId + 1));
        licensesOwned = licensesOwned && license->IsUnlocked();
    }
    RequiredLicense->Object().SetActive(!licenseLines.empty());
    RequiredLicense->SetText(fmt::format("{}", fmt::join(licenseLines, "\n")));
    RequiredLicense->Tint(licensesOwned ? goodColor : badColor);

    std::vector<std::string> upgradeLines;
    bool upgradesOwned = true;
    for (const GasPumpUpgrade* before : upgrade.requiredGasPumpUpgrades) {
        if (!before) continue;
        upgradeLines.push_back(fmt::format("{}: {}", required, before->GetName()));
        upgradesOwned = upgradesOwned && before->IsUnlocked();
    }
    RequiredGasPumpUpgrade->Object().SetActive(!upgradeLines.empty());
    RequiredGasPumpUpgrade->SetText(fmt::format("{}", fmt::join(upgradeLines, "\n")));
    RequiredGasPumpUpgrade->Tint(upgradesOwned ? goodColor : badColor);
}

void GasPumpUpgradeEntry::UpdateAvailable() {
    if (!gasPumpUpgrade) return;
    const bool available = gasPumpUpgrade->IsAvailableToBuy();
    SetShown(ownedLicenseGroup, available);
    SetShown(notOwnedLicenseGroup, !available);
    if (!available) return;
    const bool owned = gasPumpUpgrade->IsUnlocked();
    SetShown(ownedLabel, owned);
    if (buyButton) buyButton->Object().SetActive(!owned);
}

bool GasPumpUpgradeEntry::OnBuyClick() {
    Click();
    if (!gasPumpUpgrade || !TakeDollars(gasPumpUpgrade->unitPrice)) return false;
    if (auto* pumps = GasPumpsManager::TryInstance()) pumps->UnlockUpgrade(*gasPumpUpgrade, /*notify=*/true);
    return true;
}

namespace {

constexpr float kRowWidth = 720;

template <class Entry>
Entry& AddLevelRow(UiParent parent, const std::string& name) {
    Panel& tile = AddTile(parent, name).FillWidth();
    auto& entry = tile.Object().Add<Entry>();
    Widget& row = AddRow(tile).Stretch();
    entry.nameLabel = AddHeading(row).OneLine();
    entry.statusLabel = AddBody(row).OneLine();
    entry.statusProgressBar = AddProgressBar(tile, "level", Theme::kGreen);
    return entry;
}

void AddStatusRow(UiParent parent, const std::string& name, SupplyOrderStatus::Kind kind) {
    Panel& tile = AddTile(parent, name).FillWidth();
    Widget& row = AddRow(tile).Stretch();
    AddHeading(row, kind == SupplyOrderStatus::Kind::Fuel ? "UI_FUEL_DELIVERY" : "UI_CLEANING_FLUID_DELIVERY")
        .OneLine();
    auto& time = row.Object().Add<SupplyOrderTimeElement>();
    time.kind = kind;
    time.label = AddBody(row).OneLine();
    auto& status = tile.Object().Add<SupplyOrderStatus>();
    status.kind = kind;
    Widget& buttons = AddRow(tile, "speed_up");
    status.speedUpButtonsGroup = buttons.Object();
    auto& premium = AddConfirmButton<Button>(buttons, name + "_speed_up_premium");
    status.premiumPrice = premium.label;
    premium.OnClick(status, [&status] { status.OnSpeedUpPremiumClick(); });
    AddNeutralButton<Button>(buttons, name + "_speed_up_video", "UI_WATCH_VIDEO").OnClick(status, [&status] {
        status.OnSpeedUpAdsClick();
    });
    buttons.Object().SetActive(false);
}

}  // namespace

void BuildSuppliesTab(ShopScreen& shop, const std::vector<const FuelType*>& fuels,
                      const std::vector<const CleaningFluidType*>& fluids) {
    View& page = AddShopTab(shop, "supplies", "⛽", "SHOP_TAB_SUPPLIES");
    shop.fuelSuppliesTab = static_cast<int>(shop.togs->Toggles().size()) - 1;
    ScrollView& scroll = AddScrollView(page, "supplies_scroll");
    Widget& column = AddColumn(*scroll.content).Width(kRowWidth);
    for (const FuelType* fuel : fuels) {
        if (fuel) AddLevelRow<FuelEntry>(column, "fuel_level").fuelType = fuel;
    }
    for (const CleaningFluidType* fluid : fluids) {
        if (fluid) AddLevelRow<CleaningFluidEntry>(column, "fluid_level").cleaningFluidType = fluid;
    }
    AddStatusRow(column, "fuel_delivery", SupplyOrderStatus::Kind::Fuel);
    AddStatusRow(column, "fluid_delivery", SupplyOrderStatus::Kind::CleaningFluid);
}

}  // namespace tallowin
