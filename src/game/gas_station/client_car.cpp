/*
 * Carries a fuel or washing customer through one visit, from spawning to the car's destruction.
 * ClientCarManager has its spawner make the car, calls Initialize to give it a driver and a
 * target, and then starts it along the target's inward path. OnPathEnd sends the driver to an
 * arrival handler, which either serves him after a delay or calls the player and starts a wait
 * that can run out. Payment goes through CarDriver, which reads the fuel and washing results kept
 * on the car. The visit then ends with the driver walking back, DriveOut, and a second OnPathEnd
 * that destroys the car.
 */
#include "game/gas_station/client_car.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/clients/client_beats.h"
#include "game/clients/client_manager.h"
#include "game/clients/client_model.h"
#include "game/clients/client_spawner.h"
#include "game/clients/store_client.h"
#include "game/clients/walking_client.h"
#include "game/core/game_manager.h"
#include "game/gas_station/fuel_cistern.h"
#include "game/gas_station/fuel_filler.h"
#include "game/gas_station/fuel_type.h"
#include "game/gas_station/fueling_screen.h"
#include "game/gas_station/gas_pump.h"
#include "game/gas_station/gas_station_tools.h"
#include "game/gas_station/washing.h"
#include "game/gas_station/washing_minigame.h"
#include "game/hud/actions_screen.h"
#include "game/hud/main_ui_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "game/save/data_saver.h"
#include "game/store/screens/priced_item.h"
#include "platform/log.h"

namespace tallowin {
namespace {

// How long the driver stands between one thing and the next.
constexpr float kServeTime = 3;
constexpr float kPayDelay = 2;
// Within this of the target the fuel is just right.
constexpr float kFairMargin = 0.5f;
// Compared with the price of the fuel poured, not with its quantity.
constexpr float kNothingPoured = 0.001f;
// What a driver takes at a pump by himself, whole units, the upper end excluded.
constexpr int kLeastSelfServe = 6;
constexpr int kMostSelfServe = 20;
// The first cleaning fluid, which every wash uses.
constexpr int kWashFluidId = 0;

// PlayerManager must exist and have its player object set, since neither is checked here.
PlayerObject& Player() {
    return *PlayerManager::Instance()._playerObject;
}

void SetActionButtonsShown(bool shown) {
    auto* game = GameManager::TryInstance();
    if (game && game->mainUIManager && game->mainUIManager->ActionsScreen) {
        game->mainUIManager->ActionsScreen->Object().SetActive(shown);
    }
}

// A pump or a washing station that a driver who waits for help lights up: the arrow, and the player's tap for him.
template <class Stop>
void CallPlayerTo(Stop& stop, std::function<void()> onTapped) {
    stop.SetEnablePlayerInteraction(true);
    stop.SetArrowActive(true);
    // The handlers passed in hold a plain pointer to the car, so StopCallingPlayer has to clear
    // them before the stop serves someone else.
    stop.AddOnPlayerInteraction(std::move(onTapped));
}

template <class Stop>
void StopCallingPlayer(Stop& stop) {
    stop.ClearOnPlayerInteractionAction();
    stop.SetEnablePlayerInteraction(false);
    stop.SetArrowActive(false);
}

// The upper end is excluded, so a wash uses 10 or 20.
int WashFluidUse() {
    return Random::Range(1, 3) * ClientCar::kWashFluidStep;
}

}  // namespace

// Must run before StartMoveToTarget, which reads the target from the context copied here. The
// driver is made at once but stays inactive until GetOut, and his CarDriver component is the link
// by which payments find their way back to this car.
void ClientCar::Initialize(const Context& newContext) {
    context = newContext;
    int npcIndex = 0;
    StoreClient& driver = ClientManager::Instance().ClientSpawner->SpawnNextClient(npcIndex);
    driver.SetNpcIndex(npcIndex);
    driver.Object().SetPosition(Object().Position());
    driver.Object().Add<CarDriver>().car = *this;
    driver.Object().SetActive(false);
    storeClient = driver;

    // Comes before the target is handled, because it creates the paint that the fuel filler is
    // given and that SetIsDirty changes.
    SetBodyColor(context.CarColor);
    // If both targets are set the pump wins. Cars for a pump start clean and cars for a station
    // start dirty.
    if (GasPump* pump = TargetGasPump()) {
        SetTargetGasPump(*pump);
        if (fuelFiller) fuelFiller->Initialize(*this, paint, pump->LinePoint);
        SetIsDirty(false);
    } else if (WashingStation* station = TargetWashingStation()) {
        SetTargetWashingStation(*station);
        if (fuelFiller) fuelFiller->Initialize(*this, paint);
        SetIsDirty(true);
    }
    FuelingHelpDone = false;
    clientIn = true;
}

void ClientCar::SetBodyColor(Color color) {
    if (!bodyRenderer) return;
    std::vector<MaterialPtr> materials = bodyRenderer->Materials();
    if (bodyMaterialIndex < 0 || bodyMaterialIndex >= std::ssize(materials)) return;
    // The car paints its own copy of the material, so whatever else shares the original keeps its
    // colour. Without a renderer, or with an index out of range, no new paint is made.
    paint = std::make_shared<Material>(*materials[bodyMaterialIndex]);
    paint->color = color;
    paint->texture = dirty ? dirtTexture : nullptr;
    materials[bodyMaterialIndex] = paint;
    bodyRenderer->SetMaterials(std::move(materials));
}

void ClientCar::SetIsDirty(bool value) {
    // The flag is stored even when there is no paint yet, so that a later SetBodyColor picks the
    // right texture.
    dirty = value;
    if (!paint) return;
    paint->texture = value ? dirtTexture : nullptr;
    if (bodyRenderer) bodyRenderer->SetMaterials(bodyRenderer->Materials());
}

void ClientCar::SetTargetGasPump(GasPump& pump) {
    context.TargetGasPump = pump;
    pump.SetIncomingClientCar();
}

void ClientCar::SetTargetWashingStation(WashingStation& station) {
    context.TargetWashingStation = station;
    station.SetIncomingClientCar();
}

void ClientCar::StartMoveToTarget() {
    // The destination set here is what OnPathEnd later uses to tell arriving from leaving. With no
    // target the car does not move.
    if (GasPump* pump = TargetGasPump()) {
        clientCarDestination = ClientCarDestination::GasPump;
        SetFollowedPath(pump->InSpline);
    } else if (WashingStation* station = TargetWashingStation()) {
        clientCarDestination = ClientCarDestination::WashingStation;
        SetFollowedPath(station->InSpline);
    } else {
        return;
    }
    ListenForPathEnd(true);
    StartMoveNextFrame(/*withObstacleChecks=*/true);
}

void ClientCar::OnPathEnd() {
    ListenForPathEnd(false);
    // Both legs of the trip end here. On the way out the car is destroyed, so nothing after that
    // call may touch it.
    if (clientCarDestination == ClientCarDestination::OutOfCity) {
        ClientCarManager::Instance().DestroyClientCar(*this);
        return;
    }
    StopMove();
    SetCheckObstacles(false);
    GetOut();

    const SceneObject* spot = nullptr;
    std::function<void()> arrived;
    if (clientCarDestination == ClientCarDestination::GasPump && TargetGasPump()) {
        spot = TargetGasPump()->NpcUsePosition.Get();
        arrived = [this] { OnArrivedAtPump(); };
    } else if (WashingStation* station = TargetWashingStation()) {
        spot = context.ClientNeedHelp ? station->NpcNeedHelpPosition.Get() : station->NpcUsePosition.Get();
        arrived = [this] { OnArrivedAtWashingStation(); };
    }
    if (!arrived) return;
    // When there is no spot to stand on, or no walk can be started, the driver counts as arrived
    // at once, so the visit goes on instead of stalling beside the car.
    if (spot && storeClient->walkingClient->TryMoveToOrClosest(spot->Position(), arrived)) {
        storeClient->clientModel->PlayWalk();
    } else {
        arrived();
    }
}

void ClientCar::GetOut() {
    SceneObject& driver = storeClient->Object();
    driver.SetPosition(getInOutPoint ? getInOutPoint->Position() : Object().Position());
    driver.SetActive(true);
    clientIn = false;
}

// Ends in one of three ways: the driver leaves because there is nothing to sell, waits for the
// player, or serves himself and goes on to the store. The wanted fuel is drawn at random from
// those active at the pump, and its cistern decides whether there is stock.
void ClientCar::OnArrivedAtPump() {
    GasPump& pump = *TargetGasPump();
    const std::vector<const FuelType*> fuels = pump.ActiveFuelTypes();
    const auto* cisterns = CisternsManager::TryInstance();
    WantedFuelType = fuels.empty() ? nullptr : fuels[Random::Range(0, static_cast<int>(fuels.size()))];
    WantedCistern = cisterns && WantedFuelType ? cisterns->FindCisternWithFuelType(WantedFuelType) : nullptr;
    // A pump with no fuel on offer, or a fuel with no cistern, sends the driver away.
    if (!WantedCistern) {
        Log::Warning("The pump {} has no fuel with a cistern to offer", pump.Object().name);
        FuelUpFuelType = nullptr;
        storeClient->clientModel->PlayIdle();
        storeClient->ShowFuelFailure();
        LeaveLater(kRethinkTime);
        return;
    }
    const float stock = WantedCistern->FillAmount();

    if (context.ClientNeedHelp) {
        if (fuelFiller) fuelFiller->SetFuelType(WantedFuelType);
        storeClient->clientModel->PlayIdle();
        Log::Info("Wanted cister fill amount: {}", stock);
        if (stock > 0) {
            storeClient->ShowNeedFuelingHelp();
            CallPlayerTo(pump, [this] { OnPumpTapped(); });
            // The wait starts only after the pump can be tapped; it is stopped by
            // OnPlayerHelpFuelingComplete or ends by itself when patience runs out.
            StartWaitForHelpRoutine();
        } else {
            FuelUpFuelType = nullptr;
            FueledFuelAmount = FueledFuelPrice = 0;
            storeClient->ShowFuelFailure();
            LeaveLater(kRethinkTime);
        }
        return;
    }

    storeClient->clientModel->PlayBuy();
    if (stock > 0) {
        FuelUpFuelType = WantedFuelType;
        // Whole units only, and never more than the cistern holds: a draw of 14 against a stock of
        // 9.7 takes 9.
        FueledFuelAmount = static_cast<float>(
            std::min(Random::Range(kLeastSelfServe, kMostSelfServe), static_cast<int>(std::trunc(stock))));
        FueledFuelPrice = WantedFuelType->MyStorePrice() * FueledFuelAmount;
        Log::Info("Set price: {} {}", FueledFuelPrice, WantedFuelType->MyStorePrice());
    } else {
        FuelUpFuelType = nullptr;
    }
    // Stock below one unit is cut to an amount of 0, so the driver fails here even though
    // FuelUpFuelType is set.
    if (FuelUpFuelType && FueledFuelPrice > 0 && FueledFuelAmount > 0) {
        // The fuel leaves the cistern now, before the serving delay and before payment, so the
        // next car already sees the lower stock.
        WantedCistern->SetFillAmount(stock - FueledFuelAmount, /*save=*/true);
        // He pays for the fuel inside, and may shop on the way to the checkout.
        DelayedAction(kServeTime, [this] { storeClient->GoToStoreDoorThenTakeProductsOrGoCheckout(); });
        return;
    }
    DelayedAction(kServeTime, [this] {
        storeClient->ShowFuelFailure();
        LeaveLater(kRethinkTime);
    });
}

// Works as a toggle. Empty hands take the pistol, a tap with the pistol puts it back, and a tap
// with another tool does nothing. PlayerIsWhileHelping follows the pistol, and while it is true
// WaitForHelp does not give up.
void ClientCar::OnPumpTapped() {
    GasPump* pump = TargetGasPump();
    if (!pump) return;
    PlayerObject& player = Player();
    PlayerTool* tool = player.CurrentTool();
    if (!tool) {
        PlayerIsWhileHelping = true;
        pump->SetArrowActive(false);
        player.ShowFuelPistol(pump->LinePoint, WantedFuelType);
        pump->PickUpFuelPump();
        if (fuelFiller) fuelFiller->OnPickupFuelingPistol();
        player.SetRequiredPointDistance(pump->Object(), kPistolReach);
    } else if (dynamic_cast<FuelingPistolTool*>(tool)) {
        PlayerIsWhileHelping = false;
        pump->SetArrowActive(true);
        player.HideCurrentTool();
        pump->ReleaseFuelPump();
        if (fuelFiller) fuelFiller->OnPickdownFuelingPistol();
        player.ClearRequiredPoint();
    }
}

void ClientCar::OnPutInFuelingPistolToFuelFiller() {
    // Once the pistol is in the car, taps must no longer reach OnPumpTapped, which would put it
    // back. PlayerIsWhileHelping stays true, so the driver keeps waiting.
    if (GasPump* pump = TargetGasPump()) StopCallingPlayer(*pump);
}

void ClientCar::OnPlayerHelpFuelingComplete(const FuelingFinishContext& done) {
    PlayerObject& player = Player();
    player.ClearRequiredPoint();
    if (auto* screen = FuelingScreen::TryInstance()) screen->Hide();
    // The wait must not outlive the help: with PlayerIsWhileHelping false it would run on to show
    // a failure and send the driver away.
    StopWaitForHelpRoutine();
    FuelingHelpDone = true;
    PlayerIsWhileHelping = false;
    if (GasPump* pump = TargetGasPump()) pump->OnFuelingComplete();
    if (fuelFiller) fuelFiller->OnFuelingFinish();
    player.SetCameraActive(true);
    SetActionButtonsShown(true);

    // Set before SettleFuelPrice, which takes this amount out of the cistern.
    FueledFuelAmount = done.DoneFuelAmount;
    FuelUpFuelType = WantedFuelType;
    storeClient->HideAllInfosInstant();
    SettleFuelPrice(done);
    if (auto* pumps = GasPumpsManager::TryInstance()) pumps->RemoveClientFromHelpNeeded(*this);

    DelayedAction(kPayDelay, [this] {
        // A driver who owes nothing skips payment and leaves. Otherwise the visit resumes in
        // OnMobilePaymentDone, once TryBookMobilePayment has booked the money.
        if (FueledFuelPrice > 0) {
            storeClient->StartMobilePayment(/*canInteract=*/true, nullptr);
        } else {
            LeaveLater(0);
        }
    });
}

// The driver pays for what was poured, but not for more than he asked beyond a small margin. With
// a target of 20, pouring 18 costs 18, 20.3 is close enough to cost 20.3, and 21 costs 20.
void ClientCar::SettleFuelPrice(const FuelingFinishContext& done) {
    if (done.DoneFuelPrice <= kNothingPoured) {
        FueledFuelPrice = 0;
        storeClient->ShowThanksForFuelingButLowAmount();
        return;
    }
    if (std::abs(done.TargetFuelPrice - done.DoneFuelPrice) < kFairMargin) {
        FueledFuelPrice = done.DoneFuelPrice;
        storeClient->ShowThanksForFueling();
    } else if (done.DoneFuelPrice < done.TargetFuelPrice) {
        FueledFuelPrice = done.DoneFuelPrice;
        storeClient->ShowThanksForFuelingButLowAmount();
    } else {
        FueledFuelPrice = done.TargetFuelPrice;
        storeClient->ShowThanksForFuelingButTooMuchAmount();
    }
    // The whole amount poured is taken from the stock, including any excess the driver does not
    // pay for. When nothing was poured, the early return leaves the cistern as it was.
    if (WantedCistern) WantedCistern->SetFillAmount(WantedCistern->FillAmount() - FueledFuelAmount, /*save=*/true);
}

void ClientCar::OnArrivedAtWashingStation() {
    WashingStation& station = *TargetWashingStation();
    auto* stations = WashingStationsManager::TryInstance();
    // Without a stations manager the stock counts as 0, and the driver leaves unserved.
    const float stock = stations ? stations->GetCleaningFluidAmount(0) : 0;

    if (context.ClientNeedHelp) {
        if (stock <= 0) {
            storeClient->ShowWashingFailure();
            LeaveLater(kRethinkTime);
            return;
        }
        storeClient->clientModel->PlayIdle();
        storeClient->ShowNeedFuelingHelp();
        CallPlayerTo(station, [this] { OnStationTapped(); });
        StartWaitForHelpRoutine();
        // The car may have given up and gone before the bar is full.
        WashingMinigameManager::Instance().StartNew(*this, [car = Ref<ClientCar>(this)] {
            if (car) car->OnPlayerHelpWashingComplete();
        });
        return;
    }

    storeClient->clientModel->PlayBuy();
    if (stock <= 0) {
        DelayedAction(kServeTime, [this] {
            storeClient->ShowWashingFailure();
            LeaveLater(kRethinkTime);
        });
        return;
    }
    DelayedAction(kServeTime, [this] {
        storeClient->clientModel->PlayIdle();
        TargetWashingStation()->StartAutoWashing(*this, [this] {
            // CheckoutBill charges for the wash only once this is set. The fluid is likewise taken
            // when the wash is done, not when it starts.
            DidWashing = true;
            if (auto* washing = WashingStationsManager::TryInstance()) {
                washing->DecreaseCleaningFluidAmount(kWashFluidId, WashFluidUse());
            }
            DelayedAction(kPayDelay, [this] { storeClient->GoToStoreDoorThenTakeProductsOrGoCheckout(); });
        });
    });
}

// The same toggle as OnPumpTapped, with the washing gun as the tool. The player is held within
// reach of the station's centre point, or of the station itself if it has none.
void ClientCar::OnStationTapped() {
    WashingStation* station = TargetWashingStation();
    if (!station) return;
    PlayerObject& player = Player();
    PlayerTool* tool = player.CurrentTool();
    auto* bar = WashingProgressUI::TryInstance();
    if (!tool) {
        PlayerIsWhileHelping = true;
        station->SetArrowActive(false);
        player.ShowTool<WashingGunTool>();
        station->PickUpWashingGun();
        station->StartWashingByHand(*this);
        player.SetRequiredPointDistance(
            station->CenterPoint ? station->CenterPoint : Ref<SceneObject>(station->Object()), kWashingGunReach);
        if (bar) {
            bar->Show();
            // Shows the progress already made, which matters when the gun is picked up a second
            // time.
            bar->Render(WashingMinigameManager::Instance().Progress() / WashingMinigameManager::maxProgress);
        }
    } else if (dynamic_cast<WashingGunTool*>(tool)) {
        PlayerIsWhileHelping = false;
        station->SetArrowActive(true);
        player.HideCurrentTool();
        station->ReleaseWashingGun();
        player.ClearRequiredPoint();
        if (bar) bar->Hide();
    }
}

// Puts away everything OnStationTapped brought out, then lets the driver pay. The wait is stopped
// here for the same reason as after fueling.
void ClientCar::OnPlayerHelpWashingComplete() {
    if (auto* washing = WashingStationsManager::TryInstance()) {
        washing->DecreaseCleaningFluidAmount(kWashFluidId, WashFluidUse());
    }
    PlayerObject& player = Player();
    player.ClearRequiredPoint();
    player.HideCurrentTool();
    PlayerIsWhileHelping = false;
    if (WashingStation* station = TargetWashingStation()) {
        station->SetEnablePlayerInteraction(false);
        station->ReleaseWashingGun();
        station->ClearOnPlayerInteractionAction();
        station->DisableWashingParticlesOnWashingToolHit();
    }
    if (auto* bar = WashingProgressUI::TryInstance()) bar->Hide();
    SetIsDirty(false);
    DidWashing = true;
    StopWaitForHelpRoutine();
    storeClient->HideAllInfosInstant();
    // The pumps' manager keeps track of drivers who need help at washing stations as well.
    if (auto* pumps = GasPumpsManager::TryInstance()) pumps->RemoveClientFromHelpNeeded(*this);
    DelayedAction(kPayDelay, [this] { storeClient->StartMobilePayment(/*canInteract=*/true, nullptr); });
}

void ClientCar::OnMobilePaymentDone() {
    storeClient->HideAllInfosInstant();
    LeaveLater(kRethinkTime);
}

// Keeps trying, kRethinkTime apart, until the driver can start walking to his car.
void ClientCar::LeaveLater(float seconds) {
    DelayedAction(seconds, [this] {
        if (!GoGetInCarAndDriveOutCity()) LeaveLater(kRethinkTime);
    });
}

// Returns false, with nothing changed at the pump or station, if there is no driver or he cannot
// start walking; the callers then try again later.
bool ClientCar::GoGetInCarAndDriveOutCity() {
    if (!storeClient) return false;
    const Vec3 door = getInOutPoint ? getInOutPoint->Position() : Object().Position();
    const bool walking = storeClient->walkingClient->TryMoveToOrClosest(door, [this] {
        storeClient->Object().SetActive(false);
        clientIn = true;
        DelayedAction(kRethinkTime, [this] { DriveOut(); });
    });
    if (!walking) return false;
    // The stop is released as soon as the walk begins, while the car is still standing there.
    if (GasPump* pump = TargetGasPump()) pump->Release();
    if (WashingStation* station = TargetWashingStation()) station->Release();
    storeClient->clientModel->PlayWalk();
    return true;
}

void ClientCar::GoBackToCar() {
    if (!GoGetInCarAndDriveOutCity()) LeaveLater(kRethinkTime);
}

void ClientCar::DriveOut() {
    clientCarDestination = ClientCarDestination::OutOfCity;
    if (auto* cars = ClientCarManager::TryInstance(); cars && cars->ClientCarSpawner) {
        // A car on its way out no longer counts among the spawner's cars, though it exists until
        // its path ends.
        cars->ClientCarSpawner->RemoveClientCar(*this);
    }
    // Releasing the stop did not clear the context, so the way out can still be read from it.
    if (GasPump* pump = TargetGasPump()) {
        SetFollowedPath(pump->OutSpline);
    } else if (WashingStation* station = TargetWashingStation()) {
        SetFollowedPath(station->OutSpline);
    }
    ListenForPathEnd(true);
    StartMoveNextFrame(/*withObstacleChecks=*/false);
}

void ClientCar::DelayedAction(float seconds, std::function<void()> action) {
    StartRoutine(AfterDelay(seconds, std::move(action)));
}

// The action is taken by value because a coroutine keeps its own copy of such parameters; a
// reference could dangle after the first wait.
Routine ClientCar::AfterDelay(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

void ClientCar::StartWaitForHelpRoutine() {
    waitForHelpRoutine = StartRoutine(WaitForHelp());
}

void ClientCar::StopWaitForHelpRoutine() {
    waitForHelpRoutine.Stop();
}

// With RequiredHelp the routine ends at once and the driver never gives up. Otherwise he waits 120
// seconds, then looks every 3 while the player is helping. If the player takes the tool at 100
// seconds and puts it back at 124, the checks at 120 and 123 hold him and he gives up at 126.
Routine ClientCar::WaitForHelp() {
    if (context.RequiredHelp) co_return;
    co_await Seconds(kHelpPatience);
    while (PlayerIsWhileHelping) co_await Seconds(kHelpRecheck);
    if (auto* pumps = GasPumpsManager::TryInstance()) pumps->RemoveClientFromHelpNeeded(*this);
    // Taps are cut off before the driver sets off, so that the player cannot start helping someone
    // who is leaving.
    if (GasPump* pump = TargetGasPump()) {
        StopCallingPlayer(*pump);
    } else if (WashingStation* station = TargetWashingStation()) {
        StopCallingPlayer(*station);
    }
    storeClient->HideAllInfosInstant();
    storeClient->ShowFuelHelpFailure();
    LeaveLater(kServeTime);
}

void ClientCar::OnDestroyed() {
    // The driver goes with the car.
    if (storeClient) storeClient->Object().Destroy();
}

// Fails only when the car is gone. A washing station charges its set price, and a pump the price
// settled on the car. The caller's onBooked runs after the income is booked and before the driver
// is told to leave.
bool CarDriver::TryBookMobilePayment(const std::function<void()>& onBooked) {
    ClientCar* client = car.Get();
    if (!client) return false;
    float income = 0;
    if (WashingStation* station = client->TargetWashingStation()) {
        income = station->washingData ? RoundedToCents(station->washingData->MyStorePrice()) : 0;
    } else {
        income = RoundedToCents(client->FueledFuelPrice);
    }
    DataSaver::Instance().SaveTogether(
        [&] { GameManager::Instance().OnCheckoutCompleted(income, income, /*productsCount=*/0, /*actions=*/{}); });
    onBooked();
    client->OnMobilePaymentDone();
    return true;
}

// Only a driver who served himself comes to a checkout: the fuel he took, or the wash the station gave him.
float CarDriver::CheckoutBill() const {
    const ClientCar* client = car.Get();
    if (!client) return 0;
    // A wash that has not finished, or a station without washing data, bills 0.
    if (const WashingStation* station = client->TargetWashingStation()) {
        return client->DidWashing && station->washingData ? RoundedToCents(station->washingData->MyStorePrice()) : 0;
    }
    // FuelUpFuelType is null when the driver got no fuel, so an earlier price is not charged.
    return client->FuelUpFuelType ? RoundedToCents(client->FueledFuelPrice) : 0;
}

bool CarDriver::BillIsForFuel() const {
    return car && car->TargetGasPump();
}

void CarDriver::WalkBackToCar() {
    if (car) car->GoBackToCar();
}

ClientCar* ClientCarSpawner::SpawnRandomClientCar() {
    if (carsPrefabs.empty()) return nullptr;
    return &SpawnClientCar(carsPrefabs[Random::Range(0, static_cast<int>(carsPrefabs.size()))]);
}

ClientCar& ClientCarSpawner::SpawnClientCar(const CarPrefab& prefab) {
    ClientCar& car = prefab();
    if (SpawnPoint) car.Object().SetPose(*SpawnPoint);
    if (SpawnParent) car.Object().SetParent(SpawnParent);
    clientCars.emplace_back(car);
    return car;
}

void ClientCarSpawner::RemoveClientCar(ClientCar& car) {
    // Taking out a car that is not listed does nothing. DestroyClientCar relies on this, since
    // DriveOut has usually removed the car already.
    std::erase_if(clientCars, [&](const Ref<ClientCar>& each) { return each.Get() == &car; });
}

void ClientCarSpawner::DestroyClientCar(ClientCar& car) {
    RemoveClientCar(car);
    car.Object().Destroy();
}

void ClientCarManager::OnCreated() {
    Singleton::OnCreated();
    GameManager::Initialized.Subscribe(*this, [this] { allowSpawning = true; });
}

void ClientCarManager::ResetNextSpawnTimeout() {
    // With both times at their default of 60, a random value of 0.25 gives 75 seconds.
    nextSpawnTimeout = BaseSpawnTime + Random::Value() * RandomSpawnTime;
}

void ClientCarManager::SpawnClients() {
    // No rule yet decides when a car comes.
}

// Returns false before a driver is made or the spawn time is noted if there is no spawner or no
// car to make.
bool ClientCarManager::TrySpawn(const ClientCar::Context& context) {
    if (!ClientCarSpawner) return false;
    ClientCar* car = Scene::Spawn([this] { return ClientCarSpawner->SpawnRandomClientCar(); });
    if (!car) return false;
    // The driver is made here, and is awake before the car sets out.
    Scene::Spawn([&] { car->Initialize(context); });
    // Has to follow Initialize, which supplies the target the car drives to.
    car->StartMoveToTarget();
    lastClientSpawnTime = Time::Now();
    return true;
}

bool ClientCarManager::TrySpawnCarGoingToGasPump(GasPump* pump, Color color, bool needHelp) {
    if (!pump) return false;
    // Drivers at a pump can always run out of patience; only washing customers can be made to wait
    // without limit, through forceRequireHelp.
    return TrySpawn({.TargetGasPump = pump, .CarColor = color, .ClientNeedHelp = needHelp, .RequiredHelp = false});
}

bool ClientCarManager::TrySpawnCarGoingToWashingStation(WashingStation* station, Color color, bool needHelp) {
    if (!station) return false;
    return TrySpawn({.TargetWashingStation = station,
                     .CarColor = color,
                     .ClientNeedHelp = needHelp,
                     .RequiredHelp = forceRequireHelp});
}

GasPump* ClientCarManager::GetTargetGasPump() const {
    auto* pumps = GasPumpsManager::TryInstance();
    if (!pumps) return nullptr;
    GasPump* best = nullptr;
    for (GasPump* pump : pumps->GetFreeGasPumps()) {
        if (forceGasPumpFuelType &&
            std::ranges::find(pump->FuelTypes, forcedGasPumpFuelType) == pump->FuelTypes.end()) {
            continue;
        }
        // The comparison is strict, so among pumps of equal level the first one wins: levels 2, 3,
        // 3 give the second pump.
        if (!best || pump->Level > best->Level) best = pump;
    }
    return best;
}

void ClientCarManager::DestroyClientCar(ClientCar& car) {
    if (ClientCarSpawner) ClientCarSpawner->DestroyClientCar(car);
}

}  // namespace tallowin
