/*
 * Sends a client round the shelves and into the bag with what they pick. GoToCupboard starts a
 * walk, OnShelfWalkEnded checks that the cupboard is still within reach, BuyProduct takes one
 * product, and ChooseAfterShelf decides between another shelf, the checkout and the way out.
 * nextCupboard carries the target through the walk, and boughtProducts what was taken.
 */
#include "engine/physics/collider.h"
#include "game/catalogue/product_data.h"
#include "game/clients/client_manager.h"
#include "game/clients/client_model.h"
#include "game/clients/store_client.h"
#include "game/clients/walking_client.h"
#include "game/core/localization_manager.h"
#include "game/store/shelves_list.h"
#include "game/store/shop_product.h"
#include "platform/log.h"

namespace tallowin {
namespace {

constexpr float kReachTime = 1;
constexpr float kIntoHandTime = 0.1f;
constexpr float kLookAtProductTime = 1;
constexpr float kStowTime = 0.2f;
constexpr float kDisappointedTime = 3;

}  // namespace

bool StoreClient::GoToFirstCupboard(ShelvesList& board, int desiredProds) {
    productsToBuy = desiredProds;
    maxWents = desiredProds;
    clientModel->Init(/*showShoppingBag=*/true);
    return GoToCupboard(board);
}

// A walk that cannot start does not count as a visit.
bool StoreClient::GoToCupboard(ShelvesList& board) {
    if (!WalkTo(*board.ClientPosition, ClientDestionation::Shelf)) return false;
    nextCupboard = board;
    ++doneWents;
    return true;
}

ShelvesList* StoreClient::NextCupboard() const {
    return nextCupboard.Get();
}

// The player may have carried the cupboard off meanwhile.
void StoreClient::OnShelfWalkEnded() {
    if (nextCupboard) {
        const float distance = DistanceTo(*nextCupboard->ClientPosition);
        Log::Info("Distance to shelf: {}", distance);
        if (distance < kShelfReach) {
            StartRoutine(HandleShelfReached());
            return;
        }
    }
    Rethink();
}

Routine StoreClient::HandleShelfReached() {
    clientModel->PlayIdle();
    co_await walkingClient->TurnLike(*nextCupboard->ClientPosition, rotateSpeed);
    BuyProduct();
}

void StoreClient::BuyProduct() {
    // Taking the cupboard out of the field ends the visit: a later OnShelfWalkEnded finds none and
    // rethinks.
    const Ref<ShelvesList> group = std::exchange(nextCupboard, nullptr);
    if (group && group->HasProductsToBuy()) {
        ShopProduct& product = *group->GetRandomProductToBuy();
        clientModel->PlayBuy();
        boughtProducts.emplace_back(product);
        pdatas.push_back(product.productData);
        product.SetCurrentPrice();
        StartRoutine(PutInBag(product));
        return;
    }

    // A group that holds goods but none to buy draws the price complaint; an empty one passes in
    // silence.
    if (group) CheckShowToExpensive(*group);
    if (boughtProducts.empty()) {
        StartRoutine(LeaveEmptyHanded());
    } else {
        ScheduleNextAction(kDisappointedTime);
    }
}

// The Ref is taken by value since the routine goes on after BuyProduct has returned. It is 1 + 1 +
// 0.2 = 2.2 s up to the next action; the 0.1 s move to the hand falls within the second wait.
Routine StoreClient::PutInBag(Ref<ShopProduct> product) {
    product->SetCanBeScanned(false);
    // In a moving hand it would shove whatever it met.
    product->Collider().SetEnabled(false);
    // It is the client's now, and stays behind if the cupboard is carried off.
    product->Object().SetParent(Object());
    co_await Seconds(kReachTime);

    // It may still be on its way from the player's box.
    Tween::KillAll(product);
    product->Object().SetParent(HandProductPos);
    Tween::LocalMove(product, Vec3{}, kIntoHandTime);
    co_await Seconds(kLookAtProductTime);

    product->Object().SetParent(BoughtProductParent);
    product->MoveTo(*BoughtProductParent, kStowTime, /*hideOnEnd=*/true);
    ScheduleNextAction(kStowTime);
}

void StoreClient::CheckShowToExpensive(const ShelvesList& group) {
    if (!group.HasProducts()) return;
    ShowToExpensiveInfo(LocalizationManager::GetLocalizedString(group.GetFirstProductData()->GetName()));
}

Routine StoreClient::LeaveEmptyHanded() {
    co_await Seconds(kDisappointedTime);
    ClientManager::Instance().LeaveShop(*this);
}

void StoreClient::ChooseAfterShelf() {
    ClientManager& manager = ClientManager::Instance();
    --productsToBuy;
    // GoToNextShelf comes last as it may start a walk. productsToBuy falls by one per visit,
    // bought or not: from 3, the visits leave 2, 1 and 0, and after the third the client goes to a
    // checkout, or out if nothing was bought.
    if (productsToBuy >= 1 && doneWents < maxWents && manager.GoToNextShelf(*this)) return;

    if (boughtProducts.empty()) {
        manager.LeaveShop(*this);
    } else {
        TryGoToCheckout();
    }
}

}  // namespace tallowin
