// The side of a client that can be tapped and talked to: a sign or a thought cloud overhead, a close-up, and leaving
// when asked to. By itself it haggles over a vehicle; the other roles take over its tap.
#pragma once

#include <functional>

#include "game/catalogue/vehicle_product_data.h"
#include "game/clients/mobile_payer.h"
#include "game/interaction/interactable.h"

namespace tallowin {

class ClientCloud;
class Collider;
class StoreClient;
class Vehicle;

struct VehicleNegotiationsContext {
    int OfferValue = 0;
    bool IsUpgraded = false;
};

// `draw` runs from 0 to 1.
OfferTypes OfferTypeFor(float draw, float badPriceChance, float normalPriceChance);
// A round sum from the range.
int DrawVehicleOffer(OfferRange range);
int RaisedVehicleOffer(int offer, int percentBonus);
const VehicleProductData& OfferTermsOf(const Vehicle& vehicle);

class NegotiationsClient : public OutlinedInteractable, public IMobilePayer {
public:
    // Builds a sign at the top of the scene, with its origin at the client's feet.
    using SignPrefab = std::function<SceneObject&()>;

    // When the client is sent out because of ShouldLeave.
    Event<> OnStartLeaving;

    Ref<StoreClient> storeClient;
    Ref<SceneObject> negotiationsCamera;
    // What a tap meets. It is there only while the client can be talked to, so it hides nothing from the player's aim.
    Ref<Collider> tapTarget;
    // The rest of the offers are good.
    float badPriceChance = 0.25f;
    float normalPriceChance = 0.5f;
    SignPrefab overrideSignPrefab;
    // Runs in place of the vehicle talk. It may replace itself.
    std::function<void()> OverrideOnInteractionAction;

    tallowin::VehicleNegotiationsContext VehicleNegotiationsContext;
    // Talking or paying; a client who should leave finishes that first.
    bool IsBusy = false;
    bool ShouldLeave = false;
    bool Leaving = false;

    // For every role.

    void SetOverrideSignPrefab(SignPrefab prefab) { overrideSignPrefab = std::move(prefab); }
    // With `changeDolarActive` the sign is made afresh, and shown if `b`.
    void SetAllowNegotiations(bool b, bool changeDolarActive);
    void SetTalkCameraActive(bool value);
    void RotateTowardPlayer();
    void ShowClientCloud(int productId);
    void HideClientCloud();

    // For the vehicle buyer.

    void Init(StoreClient& client, const Vehicle& vehicle);
    OfferTypes GetRandomOfferType() const;
    void StartNegotiations();
    void AcceptNegotiations();
    void RejectNegotiations();
    bool TryBookMobilePayment(const std::function<void()>& onBooked) override;

    void OnInteractionAction(InteractionSystem& system) override;

    void OnEnabled() override;
    void FrameTick() override;

private:
    tallowin::VehicleNegotiationsContext GetVehicleNegotiationsContext(const Vehicle& vehicle) const;
    void EndVehicleTalk();
    void OnMobilePaymentDone();

    Ref<SceneObject> sign;
    Ref<ClientCloud> clientCloud;
    Vec3 savedVehiclePosition{};
};

}  // namespace tallowin
