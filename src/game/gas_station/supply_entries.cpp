/*
 * Fills and builds the supplies page of the shop: stock levels, running deliveries and things to
 * buy. An offer receives its data through Init, writes its texts in UpdateData and, where
 * something must be owned first, swaps its buy group for the missing requirements in
 * UpdateAvailable. Buying an order goes through the refusals first, then takes the dollars, then
 * starts the order on its manager. The delivery rows read that same manager through WithOrders,
 * both on its start and end events and on a half-second timer, so that the countdown and the price
 * of hurrying follow the time left.
 */
#include "game/gas_station/supply_entries.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/scene/time.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "game/computer/buyable_list_view.h"
#include "game/computer/offer_parts.h"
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
#include "game/hud/main_ui_manager.h"
#include "game/hud/money_text.h"
#include "game/save/data_saver.h"
#include "platform/log.h"

namespace tallowin {
namespace {

// A delivery this close to arriving is free to hurry.
constexpr float kNearlyThere = 0.01f;
// One unit of premium for each half minute begun.
constexpr float kSecondsPerPremium = 30;
// How often the running delivery's rows are written again.
constexpr float kRenderEvery = 0.5f;

void Click() {
    if (auto* sound = SoundEngine::TryInstance()) sound->PlayUIClip(UIClipType::CLICK);
}

void Completed() {
    if (auto* sound = SoundEngine::TryInstance()) sound->PlayUIClip(UIClipType::COMPLETED);
}

// Charges the price only when the balance covers it; a balance equal to the price is enough. On
// false nothing has been taken and no sound played. Nothing here gives money back, so a caller has
// to finish its own refusals before calling.
bool TakeDollars(float price) {
    if (DataSaver::Instance().GetDollars() < price) return false;
    Completed();
    GameManager::Instance().DecreaseDollars(price);
    return true;
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The buy button under `group` pales while the price is out of reach.
void ShowCost(const SceneObject* group, float price) {
    if (!group) return;
    if (auto* button = group->FindInChildren<PriceButton>()) button->SetCost(price);
}

// "Required: Fuel supply licence 2", with the key's text in front.
std::string LicenseLine(std::string_view key, const FuelSupplyLicenseData& license) {
    // storeEntryId counts from zero, so an id of 1 is written as 2.
    return fmt::format("{}: {} {}", LocalizationManager::GetLocalizedString(key),
                       LocalizationManager::GetLocalizedString(license.GetName()), license.storeEntryId + 1);
}

// Runs `use` on the manager of this kind of delivery, when the forecourt has one.
template <class Use>
void WithOrders(SupplyOrderStatus::Kind kind, Use&& use) {
    // The two managers are separate types that offer the same calls, so `use` has to be generic
    // and compile against both. Without a manager it is not run at all, and callers set their
    // results to a default beforehand.
    if (kind == SupplyOrderStatus::Kind::Fuel) {
        if (auto* orders = FuelOrdersManager::TryInstance()) use(*orders);
    } else if (auto* orders = CleaningFluidOrdersManager::TryInstance()) {
        use(*orders);
    }
}

}  // namespace

// Null as long as there is no game manager or it has no main UI.
ShopScreen* SuppliesShop() {
    auto* game = GameManager::TryInstance();
    return game && game->mainUIManager ? game->mainUIManager->ShopScreen.Get() : nullptr;
}

// The division is cut to a whole number before one is added. With 95 seconds left that is 3 + 1 =
// 4, with exactly 30 it is 2, with 29 it is 1, and below a hundredth of a second it is 0.
int SupplySpeedUpPrice(float remainSeconds) {
    return remainSeconds < kNearlyThere ? 0 : static_cast<int>(remainSeconds / kSecondsPerPremium) + 1;
}

// Writes the labels and the bar without null checks, so all three must be assigned before the
// first Render; AddLevelRow does that.
template <class Type, Event<const Type&>& LevelChanged>
void SupplyLevelEntry<Type, LevelChanged>::ShowLevel(const Type& type, float amount, float capacity) {
    nameLabel->SetText(type.LocalizedName());
    statusLabel->SetText(fmt::format("{}/{} {}", amount, capacity, type.LocalizedUnit()));
    // 150 of 200 fills the bar to 0.75. An amount over the capacity stops at a full bar, and a
    // capacity of zero gives an empty one instead of a division by zero.
    statusProgressBar->fillAmount = capacity > 0 ? std::clamp(amount / capacity, 0.0f, 1.0f) : 0;
}

void FuelEntry::Render() {
    const auto* cisterns = CisternsManager::TryInstance();
    const FuelCistern* cistern = cisterns && fuelType ? cisterns->FindCisternWithFuelType(fuelType) : nullptr;
    // A cistern that exists but is switched off counts as missing, and the whole row leaves the
    // page. A later Render shows it again once the cistern is active.
    if (!cistern || !cistern->Object().IsActive()) return Object().SetActive(false);
    Object().SetActive(true);
    ShowLevel(*fuelType, cistern->FillAmount(), cistern->Capacity());
}

void CleaningFluidEntry::Render() {
    // Unlike a fuel, a fluid carries its own stock, so this row needs no manager and does not hide
    // itself.
    if (cleaningFluidType)
        ShowLevel(*cleaningFluidType, cleaningFluidType->GetAmount(), cleaningFluidType->MaxCapacity());
}

template <class Data>
void SupplyOfferEntry<Data>::Init(const IBuyable& buyable) {
    // The cast yields null when the offer is of another kind.
    bound = dynamic_cast<const Data*>(&buyable);
    UpdateData();
    UpdateState();
}

template <class Data>
void SupplyOfferEntry<Data>::OnEnabled() {
    // The texts are put together from translated parts, so a change of language means writing them
    // anew. The subscription lasts only while the entry is enabled.
    Localization::Get().LocaleChanged.Subscribe(*this, [this] { UpdateData(); });
}

template <class Data>
void SupplyOfferEntry<Data>::OnDisabled() {
    Localization::Get().LocaleChanged.Unsubscribe(*this);
}

// Requires an offer in `bound`, which is why the callers return early when they have none.
// `buyGroup` may be null, and then only the texts are written.
template <class Data>
void SupplyOfferEntry<Data>::ShowOffer(const SceneObject* buyGroup) {
    Name->SetText(bound->GetName());
    Desc->SetText(bound->GetDescription());
    Price->SetText(PlainDollarsText(bound->unitPrice));
    ShowCost(buyGroup, bound->unitPrice);
}

// The template bodies live in this source file, so the kinds used elsewhere are instantiated here.
// A new kind of offer needs its own line or it will not link.
template class SupplyOfferEntry<FuelOrderData>;
template class SupplyOfferEntry<CleaningFluidOrderData>;
template class SupplyOfferEntry<GasPumpUpgrade>;

void BuyFuelOrderEntry::UpdateData() {
    if (!fuelOrderData) return;
    ShowOffer(ownedLicenseGroup.Get());
    // The first licence whose product list holds this very order is the one named. The comparison
    // is by pointer, so a second object with the same product id would not match.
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
        RequiredLicense->SetText(LicenseLine("UI_REQUIRED_FUEL_SUPPLY_LICENSE", *license));
    }
}

void BuyFuelOrderEntry::UpdateAvailable() {
    // An order with no licence attached counts as not owned, which shows the requirements in place
    // of the buy button.
    const bool owned = fuelOrderData && fuelOrderData->License && fuelOrderData->License->IsUnlocked();
    SetShown(ownedLicenseGroup, owned);
    SetShown(notOwnedLicenseGroup, !owned);
}

bool BuyFuelOrderEntry::OnBuyClick() {
    Click();
    auto* orders = FuelOrdersManager::TryInstance();
    const auto* tankers = TankersManager::TryInstance();
    // Only one fuel delivery can be waiting at a time, whichever fuel it carries.
    if (!fuelOrderData || !orders || orders->HasActiveOrder()) return false;
    // An order can be over while its tanker is still driving or pouring, so the tankers are asked
    // separately. This blocks only the same fuel.
    if (tankers && tankers->HasAnyTankerIncomingOrTankingCisternWithFuelType(fuelOrderData->fuelType)) return false;
    // A fuel that no cistern holds could never be poured: it is not sold, rather than paid for and lost.
    const auto* cisterns = CisternsManager::TryInstance();
    if (!cisterns || !cisterns->FindCisternWithFuelType(*fuelOrderData)) {
        Log::Warning("No cistern takes the fuel of delivery {}", fuelOrderData->productId);
        return false;
    }
    // The last step that can refuse. From here the dollars are gone and the order has to start.
    if (!TakeDollars(fuelOrderData->unitPrice)) return false;
    orders->StartFuelOrder(*fuelOrderData);
    return true;
}

void BuyCleaningFluidOrderEntry::UpdateData() {
    if (orderData) ShowOffer(&Object());
}

bool BuyCleaningFluidOrderEntry::OnBuyClick() {
    Click();
    auto* orders = CleaningFluidOrdersManager::TryInstance();
    const auto* tankers = TankersManager::TryInstance();
    const auto* stations = WashingStationsManager::TryInstance();
    if (!orderData || !orderData->cleaningFluidType || !orders || !stations || orders->HasActiveOrder()) return false;
    // The tanker that fills the washing stations may still be busy after its order has ended, and
    // it blocks a new one until it is done.
    if (tankers && tankers->HasAnyWashingStationFillerIncomingOrTanking()) return false;
    // The stock is that of the fluid with this product id; a full one takes no more.
    const int id = orderData->cleaningFluidType->productId;
    const auto& fluids = stations->CleaningFluidTypes();
    const auto fluid =
        std::ranges::find_if(fluids, [id](const CleaningFluidType* each) { return each && each->productId == id; });
    // Only a stock at or above its capacity is refused: 100 of 100 is turned away, while 99 of 100
    // can still be ordered.
    if (fluid != fluids.end() && (*fluid)->GetAmount() >= (*fluid)->MaxCapacity()) return false;
    if (!TakeDollars(orderData->unitPrice)) return false;
    orders->StartOrder(*orderData);
    return true;
}

void SupplyOrderStatus::OnCreated() {
    // Draws the row again once the game reports that it is initialised, apart from the first draw
    // in Start.
    GameManager::PostInitialized.Subscribe(*this, &SupplyOrderStatus::Render);
}

namespace {

// The status rows follow the deliveries of their kind: each is written again as one starts or ends.
template <class Row>
void FollowOrders(Row& row, SupplyOrderStatus::Kind kind) {
    // Both events lead to a full Render, which reads the manager's present state and so needs
    // nothing from the event. When the forecourt has no manager of this kind, nothing is
    // subscribed.
    WithOrders(kind, [&row](auto& orders) {
        orders.OnOrderEnded.Subscribe(row, &Row::Render);
        orders.OnOrderStarted.Subscribe(row, &Row::Render);
    });
}

void StopFollowingOrders(const Component& row, SupplyOrderStatus::Kind kind) {
    WithOrders(kind, [&row](auto& orders) {
        orders.OnOrderEnded.Unsubscribe(row);
        orders.OnOrderStarted.Unsubscribe(row);
    });
}

// True each time another `kRenderEvery` has gone by on `timer`.
bool RenderDue(float& timer) {
    // Starts again from zero and drops the excess, so the gap is always a little over half a
    // second. With frames of 0.2 seconds it fires on the third, at 0.6.
    timer += Time::Delta();
    if (timer <= kRenderEvery) return false;
    timer = 0;
    return true;
}

}  // namespace

void SupplyOrderStatus::OnFirstFrame() {
    StartRoutine(Start());
}

// Waits one frame, then draws before following the events: an order that is already running has
// sent its start event and would otherwise not show.
Routine SupplyOrderStatus::Start() {
    timer = 0;
    co_await NextFrame();
    Render();
    FollowOrders(*this, kind);
}

void SupplyOrderStatus::OnDestroyed() {
    GameManager::PostInitialized.Unsubscribe(*this);
    StopFollowingOrders(*this, kind);
}

void SupplyOrderStatus::Render() {
    bool onRoad = false;
    // Cleared first, so that a missing manager leaves the row unwatched with its buttons hidden.
    watching = false;
    WithOrders(kind, [&](const auto& orders) {
        watching = orders.CurrentOrder() != nullptr;
        onRoad = orders.TankerOnRoad();
    });
    // Hurrying shortens only the wait before the tanker sets out. Once it is on the road the order
    // may still be current, but the buttons go.
    const bool hurryable = watching && !onRoad;
    SetShown(speedUpButtonsGroup, hurryable);
    if (hurryable) UpdatePremiumVal();
}

void SupplyOrderStatus::FrameTick() {
    // The price drops as time passes without any event to tell of it, so a watched order is drawn
    // again on the timer. With no order the row rests until the next event.
    if (watching && RenderDue(timer)) Render();
}

// Keeps the price in premiumVal as well as on the button, since the click charges the kept value.
void SupplyOrderStatus::UpdatePremiumVal() {
    float remain = 0;
    WithOrders(kind, [&remain](const auto& orders) { remain = orders.RemainTime(); });
    premiumVal = SupplySpeedUpPrice(remain);
    if (premiumPrice) premiumPrice->SetText(PremiumPriceText(premiumVal));
}

void SupplyOrderStatus::OnSpeedUpPremiumClick() {
    Click();
    GameManager& game = GameManager::Instance();
    // Charges the price last shown, not a fresh one. It can be up to about half a second old, but
    // the player pays what the button said.
    if (!game.HasEnoughPremium(premiumVal)) return;
    game.DecreasePremium(premiumVal);
    WithOrders(kind, [](auto& orders) { orders.SpeedupCurrentOrder(); });
}

void SupplyOrderStatus::OnSpeedUpAdsClick() {
    Click();
    // Nothing is hurried here; the rewarded type tells which of the two deliveries the video was
    // watched for.
    GameManager::Instance().ShowRewarded(
        kind == Kind::Fuel ? RewardedType::SPEED_UP_FUEL_DELIVERY : RewardedType::SPEED_UP_CLEANING_FLUID_DELIVERY, 0);
}

void SupplyOrderTimeElement::OnFirstFrame() {
    FollowOrders(*this, kind);
    Render();
}

void SupplyOrderTimeElement::OnDestroyed() {
    StopFollowingOrders(*this, kind);
}

void SupplyOrderTimeElement::FrameTick() {
    // Runs even without an order, because the text then depends on the tankers, whose comings and
    // goings are not among the events followed here.
    if (RenderDue(timer)) Render();
}

// An active order shows its countdown. Without one the tankers are asked, since a tanker can still
// be under way or pouring after its order has ended, and only when none is does the row say that
// nothing is coming.
void SupplyOrderTimeElement::Render() {
    bool active = false;
    float remain = 0;
    WithOrders(kind, [&](const auto& orders) {
        active = orders.HasActiveOrder();
        remain = orders.RemainTime();
    });
    if (active) {
        label->SetText(LocalizationManager::GetLocalizedString("UI_NEXT_DELIVERY") + " " + Utils::FormatTime(remain));
        return;
    }
    const auto* tankers = TankersManager::TryInstance();
    const bool coming =
        tankers && (kind == SupplyOrderStatus::Kind::Fuel ? tankers->HasAnyTankerIncomingOrTankingCistern()
                                                          : tankers->HasAnyWashingStationFillerIncomingOrTanking());
    // A plain key is enough here; the countdown above joins a translated text with a time and so
    // has to be set as finished text.
    label->SetKey(coming ? "UI_SUPPLIER_ON_THE_WAY" : "UI_NO_INCOMING_DELIVERY");
}

void GasPumpUpgradeEntry::OnEnabled() {
    SupplyOfferEntry::OnEnabled();
    // Captures only `this` and is copied into each subscription, so it outlives this call.
    // OnDisabled has to drop all four again.
    const auto again = [this] {
        UpdateData();
        UpdateAvailable();
    };
    GameManager::StoreLevelChanged.Subscribe(*this, again);
    FuelSupplyManager::LicenseUnlocked.Subscribe(*this, again);
    // This event brings a fuel type, which is of no use here, hence the wrapper that leaves it
    // out.
    FuelSupplyManager::NewCisternUnlocked.Subscribe(*this, [again](const FuelType&) { again(); });
    GasPumpsManager::GasPumpUpgrade.Subscribe(*this, again);
}

void GasPumpUpgradeEntry::OnDisabled() {
    SupplyOfferEntry::OnDisabled();
    GameManager::StoreLevelChanged.Unsubscribe(*this);
    FuelSupplyManager::LicenseUnlocked.Unsubscribe(*this);
    FuelSupplyManager::NewCisternUnlocked.Unsubscribe(*this);
    GasPumpsManager::GasPumpUpgrade.Unsubscribe(*this);
}

void GasPumpUpgradeEntry::UpdateData() {
    if (!gasPumpUpgrade) return;
    const GasPumpUpgrade& upgrade = *gasPumpUpgrade;
    ShowOffer(ownedLicenseGroup.Get());
    const bool levelReached = DataSaver::Instance().GetStoreLevel() >= upgrade.RequiredStoreLevel;
    // Store levels count from zero in the data: a required level of 4 is written as 5, while the
    // comparison above uses the raw numbers.
    RequiredStoreLevel->SetText(fmt::format("{} {}", LocalizationManager::GetLocalizedString("UI_REQUIRED_STORE_LEVEL"),
                                            upgrade.RequiredStoreLevel + 1));
    RequiredStoreLevel->Tint(levelReached ? goodColor : badColor);

    const std::string required = LocalizationManager::GetLocalizedString("UI_REQUIRED");
    std::vector<std::string> licenseLines;
    bool licensesOwned = true;
    for (const FuelSupplyLicenseData* license : upgrade.requiredFuelSupplyLicenses) {
        // Empty slots in the list are passed over and neither add a line nor count as missing.
        if (!license) continue;
        licenseLines.push_back(LicenseLine("UI_REQUIRED", *license));
        // One locked licence is enough to turn the whole label to the bad colour, including the
        // lines of licences already owned.
        licensesOwned = licensesOwned && license->IsUnlocked();
    }
    // With no licences required the label is switched off, so it takes no empty line among the
    // requirements.
    RequiredLicense->Object().SetActive(!licenseLines.empty());
    RequiredLicense->SetText(fmt::format("{}", fmt::join(licenseLines, "\n")));
    RequiredLicense->Tint(licensesOwned ? goodColor : badColor);

    std::vector<std::string> upgradeLines;
    bool upgradesOwned = true;
    for (const GasPumpUpgrade* before : upgrade.requiredGasPumpUpgrades) {
        if (!before) continue;
        upgradeLines.push_back(fmt::format("{}: {}", required, before->GetName()));
        // Same rule as for the licences: the colour is good only when every listed upgrade is
        // unlocked.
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
    // The badge and the button both sit inside the group that was just hidden, so they can wait
    // until the upgrade becomes available.
    if (!available) return;
    const bool owned = gasPumpUpgrade->IsUnlocked();
    SetShown(ownedLabel, owned);
    if (buyButton) buyButton->Object().SetActive(!owned);
}

bool GasPumpUpgradeEntry::OnBuyClick() {
    Click();
    // Only the price is tested here. Availability and ownership are handled by UpdateAvailable,
    // which hides the button in both cases.
    if (!gasPumpUpgrade || !TakeDollars(gasPumpUpgrade->unitPrice)) return false;
    if (auto* pumps = GasPumpsManager::TryInstance()) pumps->UnlockUpgrade(*gasPumpUpgrade, /*notify=*/true);
    return true;
}

namespace {

constexpr float kRowWidth = 720;

// Entry must have the three widget fields that ShowLevel writes to. The caller still has to set
// the fuel or fluid, and until then Render has nothing to show.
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
    // Two components share the tile: this one writes the time or the state of the delivery, the
    // other runs the buttons. Both need the same kind, or they would report on different managers.
    auto& time = row.Object().Add<SupplyOrderTimeElement>();
    time.kind = kind;
    time.label = AddBody(row).OneLine();
    auto& status = tile.Object().Add<SupplyOrderStatus>();
    status.kind = kind;
    Widget& buttons = AddRow(tile, "speed_up");
    // Only this inner row is shown and hidden; the status component itself sits on the tile around
    // it.
    status.speedUpButtonsGroup = buttons.Object();
    auto& premium = AddConfirmButton<Button>(buttons, name + "_speed_up_premium");
    status.premiumPrice = premium.label;
    premium.OnClick(status, [&status] { status.OnSpeedUpPremiumClick(); });
    AddNeutralButton<Button>(buttons, name + "_speed_up_video", "UI_WATCH_VIDEO").OnClick(status, [&status] {
        status.OnSpeedUpAdsClick();
    });
    // Hidden until the first Render finds a delivery that can still be hurried.
    buttons.Object().SetActive(false);
}

// What is missing before the thing can be bought, in words: "Required: Fuel supply licence 2".
Label& AddMissingLine(UiParent parent, const std::string& name) {
    Label& line = AddCaption(parent);
    line.Object().name = name;
    return line;
}

// Its entries go into a column of the supplies page, which scrolls as a whole.
BuyableListView& AddOfferList(UiParent page, ScrollView& scroll, const std::string& name,
                              std::function<SceneObject&(UiParent)> entryTemplate) {
    Widget& list = AddColumn(page, name);
    auto& view = list.Object().Add<BuyableListView>();
    view.ProductParent = list.Object();
    view.ContentCotainer = scroll;
    view.entryTemplate = std::move(entryTemplate);
    // Out of the page until something is offered in it.
    list.Object().SetActive(false);
    return view;
}

// Entry is the concrete type, so the click reaches its own OnBuyClick, whose result is ignored.
// Also sets Price, which ShowOffer writes to without a check, so each offer has to pass through
// here.
template <class Entry>
PriceButton& AddBuyButton(UiParent tile, Entry& entry, const std::string& name) {
    PriceButton& buy = AddBuyOnceButton(tile, name);
    buy.button->OnClick(entry, [&entry] { entry.OnBuyClick(); });
    entry.Price = buy.priceText;
    return buy;
}

}  // namespace

SceneObject& BuildFuelOrderEntry(UiParent list) {
    auto [tile, texts] = AddOfferTile(list, "fuel_order", "🛢️");
    auto& entry = tile.Object().Add<BuyFuelOrderEntry>();
    entry.Name = AddHeading(texts).OneLine();
    entry.Desc = AddBody(texts);
    Widget& needs = AddColumn(texts, "needs").Gap(0);
    entry.notOwnedLicenseGroup = needs.Object();
    entry.RequiredLicense = AddMissingLine(needs, "license_needed");
    // The button is its own group, so owning the licence swaps the line of requirements for the
    // button. ShowCost starts from this same object to find the price button.
    entry.ownedLicenseGroup = AddBuyButton(tile, entry, "buy_fuel_order").Object();
    return tile.Object();
}

SceneObject& BuildCleaningFluidOrderEntry(UiParent list) {
    auto [tile, texts] = AddOfferTile(list, "cleaning_fluid_order", "🧴");
    auto& entry = tile.Object().Add<BuyCleaningFluidOrderEntry>();
    entry.Name = AddHeading(texts).OneLine();
    entry.Desc = AddBody(texts);
    // No groups are set: a cleaning fluid needs no licence, and its price button is looked up from
    // the whole tile.
    AddBuyButton(tile, entry, "buy_cleaning_fluid_order");
    return tile.Object();
}

SceneObject& BuildGasPumpUpgradeEntry(UiParent list) {
    auto [tile, texts] = AddOfferTile(list, "gas_pump_upgrade", "⛽");
    auto& entry = tile.Object().Add<GasPumpUpgradeEntry>();
    // Must be set before the first UpdateData, which tints the requirement labels with these two.
    entry.goodColor = Theme::kGreen;
    entry.badColor = Theme::kRed;
    entry.Name = AddHeading(texts).OneLine();
    entry.Desc = AddBody(texts);
    Widget& needs = AddColumn(texts, "needs").Gap(0);
    entry.notOwnedLicenseGroup = needs.Object();
    entry.RequiredStoreLevel = AddMissingLine(needs, "level_needed");
    entry.RequiredLicense = AddMissingLine(needs, "license_needed");
    entry.RequiredGasPumpUpgrade = AddMissingLine(needs, "upgrade_needed");
    // Holds both the buy button and the owned badge, so that UpdateAvailable can hide the pair at
    // once or show one of them.
    Widget& owned = AddColumn(tile, "available");
    entry.ownedLicenseGroup = owned.Object();
    PriceButton& buy = AddBuyButton(owned, entry, "buy_gas_pump_upgrade");
    entry.buyButton = buy.button;
    entry.ownedLabel = AddOwnedBadge(owned);
    return tile.Object();
}

void BuildSuppliesTab(ShopScreen& shop, const std::vector<const FuelType*>& fuels,
                      const std::vector<const CleaningFluidType*>& fluids) {
    View& page = AddShopTab(shop, "supplies", "⛽", "SHOP_TAB_SUPPLIES");
    // Read right after the tab is added, while it is still the last: with four toggles the index
    // is 3. Adding another tab in between would make it point to the wrong one.
    shop.fuelSuppliesTab = static_cast<int>(shop.togs->Toggles().size()) - 1;
    ScrollView& scroll = AddScrollView(page, "supplies_scroll");
    Widget& column = AddColumn(*scroll.content).Width(kRowWidth);
    for (const FuelType* fuel : fuels) {
        // Empty slots get no row, so the lists kept by the shop can be shorter than those passed
        // in.
        if (!fuel) continue;
        auto& row = AddLevelRow<FuelEntry>(column, "fuel_level");
        row.fuelType = fuel;
        shop.FuelEntries.emplace_back(row);
    }
    for (const CleaningFluidType* fluid : fluids) {
        if (!fluid) continue;
        auto& row = AddLevelRow<CleaningFluidEntry>(column, "fluid_level");
        row.cleaningFluidType = fluid;
        shop.CleaningFluidEntries.emplace_back(row);
    }
    AddStatusRow(column, "fuel_delivery", SupplyOrderStatus::Kind::Fuel);
    AddStatusRow(column, "fluid_delivery", SupplyOrderStatus::Kind::CleaningFluid);

    // The shop keeps each list view; the tiles themselves are made later from the builder handed
    // over here. The three lists share one scroll view and stand in the order they are added.
    shop.SuppliesStoreView = AddOfferList(column, scroll, "fuel_orders", BuildFuelOrderEntry);
    shop.CleaningFluidsOrdersView = AddOfferList(column, scroll, "cleaning_fluid_orders", BuildCleaningFluidOrderEntry);
    shop.GasPumpUpgradesStoreView = AddOfferList(column, scroll, "gas_pump_upgrades", BuildGasPumpUpgradeEntry);
}

}  // namespace tallowin
