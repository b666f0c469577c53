/*
 * Hangs an OrdersManager on a child object of its own and overwrites four of its default delays;
 * updateTimeout is not read from the data and keeps its default.
 */
#include "game/computer/orders_prefab.h"

#include "engine/assets/assets.h"
#include "game/computer/orders_manager.h"

namespace tallowin {

void BuildOrdersManager(SceneObject& managers) {
    const DataNode delays = Assets::Get().Data("deliveries")["delays"];
    auto& orders = managers.AddChild("orders").Add<OrdersManager>();
    orders.nextOrderAwaitTimeMin = delays["shortest"].Positive();
    orders.orderAwaitTimeMax = delays["longest_at_first"].Positive();
    orders.orderAwaitMaxChange = delays["longer_per_purchase"].Positive();
    orders.maxAwait = delays["longest"].Positive();
}

}  // namespace tallowin
