// The queue of paid orders. Each line waits out its own time, also while the game is closed, and then arrives in the
// delivery bay as full boxes.
#pragma once

#include <vector>

#include "game/core/interfaces.h"
#include "game/core/singleton.h"
#include "game/save/goods_records.h"

namespace tallowin {

class OrdersManager : public Singleton<OrdersManager>, public ISavable {
public:
    // Seconds that one line may take. The longest grows with every purchase, up to maxAwait.
    float nextOrderAwaitTimeMin = 5;
    float orderAwaitTimeMax = 5;
    float orderAwaitMaxChange = 30;
    float maxAwait = 180;
    float updateTimeout = 1;

    void InitOrders();
    // The lines arrive one after another, behind all that is pending.
    void AddOrders(const std::vector<CartEntry>& neword);
    // Takes the time away off every order. What is due arrives with the next tick.
    void UpdateOrders(float timePassed);
    void SpeedUpCurrentOrder();

    // Null when nothing is pending. Holds only until the queue changes.
    const CartEntry* GetFirstOrder() const { return orders.empty() ? nullptr : &orders.front(); }
    const std::vector<CartEntry>& Orders() const { return orders; }
    float LongestDelay(int ordersDone) const;

    void SaveData(bool force) override;

    void OnCreated() override;
    void FrameTick() override;

private:
    void Deliver(const std::vector<CartEntry>& due);
    void SpawnOrderedProducts(const CartEntry& entry);
    void ShowFirstOrder() const;

    // In the order of arrival.
    std::vector<CartEntry> orders;
    double lastUpdateChange = 0;
};

}  // namespace tallowin
