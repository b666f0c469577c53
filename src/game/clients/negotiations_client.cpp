/*
 * Draws a price for a vehicle, runs the talk about it and books the sale. Init fixes the offer; a
 * tap opens the close-up and the negotiations screen; accepting starts a payment from hand to
 * hand, and rejecting sends the client off without the vehicle. IsBusy spans talk and payment, and
 * holds back the departure that FrameTick starts when ShouldLeave is set. Other roles reuse the
 * sign, the cloud and the camera, and put their own action in place of the talk.
 */
#include "game/clients/negotiations_client.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/outline.h"
#include "engine/scene/random.h"
#include "engine/scene/scene.h"
#include "game/clients/client_cloud.h"
#include "game/clients/client_manager.h"
#include "game/clients/negotiations_screen.h"
#include "game/clients/store_client.h"
#include "game/clients/walking_client.h"
#include "game/core/environment.h"
#include "game/core/game_manager.h"
#include "game/core/sound_engine.h"
#include "game/hud/main_ui_manager.h"
#include "game/save/data_saver.h"
#include "game/store/shop_product.h"
#include "game/store/vehicle.h"
#include "platform/log.h"

namespace tallowin {
namespace {

constexpr int kOfferStep = 10;

SceneObject& SpawnUnder(SceneObject& client, const Environment::Prefab& prefab) {
    return Scene::Spawn([&]() -> SceneObject& {
        SceneObject& built = prefab();
        built.SetParent(client, Keep::Local);
        return built;
    });
}

}  // namespace

// The two chances are laid end to end and the rest is good. With 0.25 and 0.5, a draw of 0.2 is
// bad, 0.25 is already normal and 0.75 is good.
OfferTypes OfferTypeFor(float draw, float badPriceChance, float normalPriceChance) {
    if (draw < badPriceChance) return OfferTypes::Bad;
    return draw < badPriceChance + normalPriceChance ? OfferTypes::Normal : OfferTypes::Good;
}

int DrawVehicleOffer(OfferRange range) {
    // Whole-number division drops the last digit: 1237 becomes 1230. A minimum that is a multiple
    // of ten keeps the result inside the range.
    return Random::Range(range.min, range.max) / kOfferStep * kOfferStep;
}

int RaisedVehicleOffer(int offer, int percentBonus) {
    // A bonus of 15 on an offer of 1230 gives a factor of 1.15 and 1414.5, which is cut to 1414.
    // The result need not be a multiple of ten.
    const float factor = static_cast<float>(percentBonus) / 100 + 1;
    return static_cast<int>(std::floor(factor * static_cast<float>(offer)));
}

// The vehicle's product data must be VehicleProductData; with any other kind the cast throws
// std::bad_cast.
const VehicleProductData& OfferTermsOf(const Vehicle& vehicle) {
    return dynamic_cast<const VehicleProductData&>(*vehicle.ShopProduct().productData);
}

void NegotiationsClient::OnEnabled() {
    SetAllowNegotiations(false, /*changeDolarActive=*/false);
}

void NegotiationsClient::FrameTick() {
    Interactable::FrameTick();
    // Follows CanInteract on every frame, so the other methods need only set the flag.
    tapTarget->SetEnabled(CanInteract);
    if (!ShouldLeave || IsBusy || Leaving) return;

    // Set first and never cleared here, so the client is sent out and OnStartLeaving raised just
    // once, though ShouldLeave stays set.
    Leaving = true;
    SetAllowNegotiations(false, /*changeDolarActive=*/true);
    ClientManager::Instance().LeaveShop(*storeClient);
    ClientManager::Instance().AddLeavingClient(*storeClient);
    OnStartLeaving.Raise();
}

void NegotiationsClient::OnInteractionAction(InteractionSystem& /*system*/) {
    SoundEngine::Instance().PlayUIClip(UIClipType::CLICK);
    // Calls a copy, because an action that replaces itself would otherwise destroy the function
    // that is still running.
    if (const auto takeOver = OverrideOnInteractionAction) return takeOver();
    StartNegotiations();
    Log::Info("interaction with NegotiationsClient");
}

void NegotiationsClient::SetAllowNegotiations(bool b, bool changeDolarActive) {
    CanInteract = b;
    if (!changeDolarActive) return;

    // The old sign goes even when a new one follows, so repeated calls never stack signs over the
    // client.
    if (const Ref<SceneObject> old = std::exchange(sign, nullptr)) old->Destroy();
    if (b && overrideSignPrefab) sign = SpawnUnder(storeClient->Object(), overrideSignPrefab);
}

void NegotiationsClient::SetTalkCameraActive(bool value) {
    negotiationsCamera->SetActive(value);
}

void NegotiationsClient::RotateTowardPlayer() {
    storeClient->walkingClient->FacePlayer();
}

void NegotiationsClient::ShowClientCloud(int productId) {
    HideClientCloud();
    clientCloud = SpawnUnder(storeClient->Object(), Environment::Instance().ClientCloudPrefab).Get<ClientCloud>();
    clientCloud->SetWantedProduct(productId);
}

void NegotiationsClient::HideClientCloud() {
    if (const Ref<ClientCloud> old = std::exchange(clientCloud, nullptr)) old->Object().Destroy();
}

void NegotiationsClient::Init(StoreClient& client, const Vehicle& vehicle) {
    storeClient = client;
    CanInteract = false;
    VehicleNegotiationsContext = GetVehicleNegotiationsContext(vehicle);
}

OfferTypes NegotiationsClient::GetRandomOfferType() const {
    return OfferTypeFor(Random::Value(), badPriceChance, normalPriceChance);
}

VehicleNegotiationsContext NegotiationsClient::GetVehicleNegotiationsContext(const Vehicle& vehicle) const {
    return {.OfferValue = DrawVehicleOffer(OfferTermsOf(vehicle).GetMinMaxForOfferType(GetRandomOfferType()))};
}

void NegotiationsClient::StartNegotiations() {
    IsBusy = true;
    RotateTowardPlayer();
    SetTalkCameraActive(true);
    SetAllowNegotiations(false, /*changeDolarActive=*/true);

    MainUIManager& screens = *GameManager::Instance().mainUIManager;
    screens.HideControls();
    screens.NegotiationsScreen->SetContext(*this, *storeClient->TargetVehicle);
    screens.NegotiationsScreen->Show();
}

void NegotiationsClient::EndVehicleTalk() {
    MainUIManager& screens = *GameManager::Instance().mainUIManager;
    screens.ShowControls();
    screens.NegotiationsScreen->Hide();
    SetTalkCameraActive(false);
    // IsBusy is left alone, since an accepted offer goes straight on to the payment.
    CanInteract = false;
}

void NegotiationsClient::AcceptNegotiations() {
    EndVehicleTalk();
    // Kept for the effect in OnMobilePaymentDone, because the sale takes the vehicle out of its
    // cupboard.
    savedVehiclePosition = storeClient->TargetVehicle->Object().Position();
    storeClient->StartMobilePayment(/*canInteract=*/true, [this] { OnMobilePaymentDone(); });
}

void NegotiationsClient::RejectNegotiations() {
    EndVehicleTalk();
    storeClient->LeaveWithoutVehicle();
}

bool NegotiationsClient::TryBookMobilePayment(const std::function<void()>& onBooked) {
    // No vehicle means nothing is owed here, and the caller learns that from the false.
    if (!storeClient->TargetVehicle) return false;

    const auto income = static_cast<float>(VehicleNegotiationsContext.OfferValue);
    // The vehicle's removal and the income belong to one sale, so both are made inside the same
    // SaveTogether call. Only after it are `onBooked` run, the sale announced and the client sent
    // out.
    DataSaver::Instance().SaveTogether([&] {
        storeClient->RemoveVehicleFromCurrentCupboard();
        GameManager::Instance().OnCheckoutCompleted(income, income, /*productsCount=*/1, /*actions=*/{});
    });
    onBooked();
    GameManager::OnSellVehicle.Raise();
    ClientManager::Instance().LeaveShop(*storeClient);
    return true;
}

void NegotiationsClient::OnMobilePaymentDone() {
    Scene::Spawn([this]() -> SceneObject& {
        SceneObject& effect = Environment::Instance().PickedVehicleEffect();
        effect.SetPosition(savedVehiclePosition);
        return effect;
    });
    SoundEngine::Instance().PlayPlayerEffect(PlayerEffect::PAYMENT_OK);
    IsBusy = false;
}

}  // namespace tallowin
