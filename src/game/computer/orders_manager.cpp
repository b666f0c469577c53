/*
 * Holds paid cart lines in a queue, counts their remaining times down in passes and turns the due
 * ones into boxes. New lines get times that add up from the last pending one, so the front of the
 * queue is the next to arrive. Adding, skipping time and delivering each write the queue back
 * through SaveData, and Deliver does so in one save with the boxes it spawns.
 */
#include "game/computer/orders_manager.h"

#include <algorithm>

#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "game/core/environment.h"
#include "game/core/game_manager.h"
#include "game/hud/main_ui_manager.h"
#include "game/save/data_saver.h"
#include "platform/log.h"

namespace tallowin {

void OrdersManager::OnCreated() {
    Singleton::OnCreated();
    DataSaver::CollectingTimedSave.Subscribe(*this, [this] { SaveData(/*force=*/false); });
}

void OrdersManager::InitOrders() {
    orders.clear();
    for (CartEntry& order : DataSaver::Instance().LoadOrders()) {
        // The product must be found again before the entry is queued: SpawnOrderedProducts
        // dereferences it, so an entry without one is dropped here.
        order.SetProduct();
        if (order.product) {
            orders.push_back(order);
        } else {
            Log::Warning("Skipping a saved order of an unknown item: {} {}", NameOf(order.productType),
                         order.productId);
        }
    }
    Log::Info("Has loaded orders :{}", orders.size());
}

// With the header's defaults, no orders done gives 5 seconds, two give 5 + 30 * 2 = 65, and six
// would give 185 but are held at 180.
float OrdersManager::LongestDelay(int ordersDone) const {
    return std::min(orderAwaitTimeMax + orderAwaitMaxChange * static_cast<float>(ordersDone), maxAwait);
}

void OrdersManager::AddOrders(const std::vector<CartEntry>& neword) {
    const float longest = LongestDelay(DataSaver::Instance().GetOrdersDone());
    // Times are running totals. If the last pending line has 40 seconds left and the draws are 10
    // and 20, the new lines get 50 and 70.
    float time = orders.empty() ? 0 : orders.back().remainingOrderTime;
    for (CartEntry entry : neword) {
        time += Random::Range(nextOrderAwaitTimeMin, longest);
        entry.SetOrderTime(time);
        orders.push_back(entry);
    }
    ShowFirstOrder();
    SaveData(/*force=*/false);
    GameManager::Instance().OnNewOrders.Raise(static_cast<int>(neword.size()));
}

void OrdersManager::FrameTick() {
    if (Time::Now() - lastUpdateChange <= updateTimeout) return;
    lastUpdateChange = Time::Now();

    std::vector<CartEntry> due;
    std::vector<CartEntry> kept;
    // Every order is counted down, also behind one that is due, and both lists keep the queue's
    // order.
    for (CartEntry& order : orders) (order.DecreaseTime(updateTimeout) ? due : kept).push_back(order);
    if (due.empty()) {
        ShowFirstOrder();
        return;
    }
    // The queue must lose the due lines before Deliver, which saves it as it then stands.
    orders = std::move(kept);
    Deliver(due);
}

void OrdersManager::SpeedUpCurrentOrder() {
    if (orders.empty()) return;
    // A copy, because the erase ends the element's life in the queue.
    const CartEntry first = orders.front();
    orders.erase(orders.begin());
    Deliver({first});
}

// In any save, the goods are either on order or in their boxes.
void OrdersManager::Deliver(const std::vector<CartEntry>& due) {
    DataSaver::Instance().SaveTogether([&] {
        for (const CartEntry& entry : due) {
            SpawnOrderedProducts(entry);
            GameManager::Instance().mainUIManager->ShowDeliveryReady();
        }
        SaveData(/*force=*/true);
    });
}

void OrdersManager::SpawnOrderedProducts(const CartEntry& entry) {
    Log::Info("Spawning ordered products {}", Time::Now());
    for (int box = 0; box < entry.amount; ++box) Environment::Instance().SpawnSingleCardbox(*entry.product);
}

void OrdersManager::UpdateOrders(float timePassed) {
    if (orders.empty()) return;
    for (CartEntry& order : orders) order.DecreaseTime(timePassed);
    ShowFirstOrder();
    SaveData(/*force=*/false);
}

void OrdersManager::ShowFirstOrder() const {
    GameManager::Instance().mainUIManager->UpdateNextDelivery(GetFirstOrder());
}

void OrdersManager::SaveData(bool force) {
    DataSaver::Instance().SaveOrders(orders, force);
}

}  // namespace tallowin
