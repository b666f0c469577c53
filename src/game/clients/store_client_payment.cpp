/*
 * Has a client hold out cash or a card, hands the payment to the checkout or to a mobile payer,
 * and puts the item away afterwards. StartPayment and StartMobilePayment both go through HoldOut,
 * which keeps the item in paymentObject; PayByCard and PayByCash carry the payment on, and
 * PutPaymentAway empties the fields. The checkout must be set before a payment that is not mobile
 * is carried on.
 */
#include "engine/scene/random.h"
#include "game/checkout/checkout.h"
#include "game/checkout/payment_object.h"
#include "game/clients/client_model.h"
#include "game/clients/mobile_payer.h"
#include "game/clients/store_client.h"
#include "game/core/environment.h"
#include "game/save/data_saver.h"
#include "game/tutorial/tutorial_manager.h"
#include "platform/log.h"

namespace tallowin {
namespace {

constexpr float kCashShare = 0.5f;
constexpr float kCardMoveTime = 0.5f;
constexpr float kPutAwayTime = 0.5f;
const Vec3 kPocket{0, 1, 0};

void DestroyOncePutAway(SceneObject& item) {
    Sequence(item).AppendInterval(kPutAwayTime).AppendCallback([&item] { item.Destroy(); });
}

}  // namespace

// The first checkout is cash and the second a card, so both kinds come up early; from then on it
// is an even draw.
CheckoutType StoreClient::GetCheckoutType(int completedCheckouts) {
    if (completedCheckouts == 0) return CheckoutType::Cash;
    if (completedCheckouts == 1) return CheckoutType::Card;
    return Random::Value() < kCashShare ? CheckoutType::Cash : CheckoutType::Card;
}

// Later calls return at once, so a client does not hold out a second item this way. Before :: the
// name CheckoutType means the enum, elsewhere in this method the field.
void StoreClient::StartPayment() {
    if (std::exchange(StartedPayment, true)) return;
    CheckoutType = GetCheckoutType(DataSaver::Instance().GetCheckouts());
    Environment& environment = Environment::Instance();
    HoldOut(CheckoutType == CheckoutType::Card ? environment.CreateCard() : environment.CreateCash(),
            /*isMobilePayment=*/false);
    const auto hint =
        CheckoutType == CheckoutType::Card ? InitialIteractionHint::TapCard : InitialIteractionHint::TapMoney;
    TutorialManager::Instance().ShowInitialInteractionHint(hint, /*left=*/false);
}

void StoreClient::StartMobilePayment(bool /*canInteract*/, std::function<void()> onDone) {
    onMobilePaymentDone = std::move(onDone);
    HoldOut(Environment::Instance().CreateCash(), /*isMobilePayment=*/true);
}

void StoreClient::HoldOut(SceneObject& item, bool isMobilePayment) {
    item.SetParent(MoneyPos);
    item.SetLocalPosition(Vec3{});
    item.SetLocalEuler(Vec3{});
    paymentObject = item.Get<PaymentObject>();
    paymentObject->Init(*this, isMobilePayment);
    clientModel->PlayGiveMoney();
}

PaymentObject* StoreClient::OfferedPayment() const {
    return paymentObject.Get();
}

void StoreClient::OnCheckoutOccupyByWorkerChanged(bool value) {
    if (!paymentObject) return;
    if (value) {
        paymentObject->DisableInteraction();
    } else {
        paymentObject->EnableInteraction();
    }
}

// The card's new parent is CardPos, so the zero targets bring it exactly onto that spot. cardObj
// keeps it for PutPaymentAway.
void StoreClient::PayByCard(SceneObject& card) {
    clientModel->PlayIdle();
    cardObj = card;
    card.SetParent(checkout->CardPos);
    Tween::LocalMove(card, Vec3{}, kCardMoveTime);
    Tween::LocalRotate(card, FromEuler(Vec3{}), kCardMoveTime);
    Tween::Scale(card, checkout->CardPos->LocalScale(), kCardMoveTime);
    checkout->StartPayment(CheckoutType::Card);
}

void StoreClient::PayByCash(bool isMobilePayment) {
    clientModel->PlayIdle();
    if (isMobilePayment) {
        BookMobilePayment();
    } else {
        checkout->StartPayment(CheckoutType::Cash);
    }
}

void StoreClient::BookMobilePayment() {
    // Emptying the field before the call makes the callback run once at most and lets it store a
    // new one.
    const auto onBooked = [this] {
        if (const auto done = std::exchange(onMobilePaymentDone, nullptr)) done();
    };
    const bool broughtJob = ActiveJobDatabox != nullptr;
    bool booked = false;
    for (IMobilePayer* role : Object().FindAllInChildren<IMobilePayer>()) {
        booked = role->TryBookMobilePayment(onBooked);
        if (booked) break;
    }
    Log::Info("PayByCash doneJob: {}", booked && broughtJob ? "True" : "False");
}

void StoreClient::PutPaymentAway() {
    if (const Ref<SceneObject> card = std::exchange(cardObj, nullptr)) {
        // Stops the moves begun by PayByCard, which would pull against the one to the pocket.
        Tween::KillAll(card);
        card->SetParent(Object());
        Tween::LocalMove(card, kPocket, kPutAwayTime);
    }
    if (const Ref<PaymentObject> item = std::exchange(paymentObject, nullptr)) {
        // With paymentObject already empty, OnCheckoutOccupyByWorkerChanged cannot switch
        // interaction back on during the 0.5 s before the item is destroyed.
        item->DisableInteraction();
        DestroyOncePutAway(item->Object());
    }
}

}  // namespace tallowin
