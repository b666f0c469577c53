// The records of goods that are on order, in a box or in the warehouse. The names of members are their stored names.
#pragma once

#include <string_view>

#include "engine/scene/math.h"
#include "game/catalogue/product_type.h"
#include "game/save/save_limits.h"

namespace tallowin {

class GeneralProduct;

// A line of the cart and, once paid for, a pending order.
struct CartEntry {
    static constexpr std::string_view kRecordName = "CartEntry";

    // Not stored: null in a loaded order until its owner has looked the id up.
    const GeneralProduct* product = nullptr;
    ProductType productType = ProductType::StoreProduct;
    int productId = 0;
    float remainingOrderTime = 0;
    // Boxes.
    int amount = 0;

    // The operations are in computer/cart_entry.cpp.
    CartEntry() = default;
    CartEntry(const GeneralProduct& product, int amount);

    float GetPrice() const;
    void Increase(int n) { amount += n; }
    // Looks the id up; `product` stays null when no catalogue has it.
    void SetProduct();
    // True once no time is left.
    bool DecreaseTime(float t);
    void SetOrderTime(float t) { remainingOrderTime = t; }

    void Members(auto& member) {
        member("productType", productType, save_limits::kProductType);
        member("productId", productId, save_limits::kId);
        member("remainingOrderTime", remainingOrderTime, save_limits::kTimer);
        member("amount", amount, save_limits::kPieces);
    }
};

// A delivery box that lies in the world.
struct CardboxDatabox {
    static constexpr std::string_view kRecordName = "CardboxDatabox";

    tallowin::ProductType ProductType = tallowin::ProductType::StoreProduct;
    int ProductTypeId = 0;
    int ProductsNumber = 0;
    Vec3 Position{};
    // Euler degrees.
    Vec3 Rotation{};

    void Members(auto& member) {
        member("ProductType", ProductType, save_limits::kProductType);
        member("ProductTypeId", ProductTypeId, save_limits::kId);
        member("ProductsNumber", ProductsNumber, save_limits::kPieces);
        member("Position", Position, save_limits::kPosition);
        member("Rotation", Rotation, save_limits::kRotation);
    }
};

struct WarehouseProductDatabox {
    static constexpr std::string_view kRecordName = "WarehouseProductDatabox";

    int ProductId = 0;
    int ProductCount = 0;

    void Members(auto& member) {
        member("ProductId", ProductId, save_limits::kId);
        member("ProductCount", ProductCount, save_limits::kCount);
    }
};

// A tanker's delivery to the gas station. No list of the save holds one.
struct TankerDeliveryDatabox {
    int IncomingDeliveryOrderId = -1;
    float RemainTime = 0;
    bool TankerOnRoad = false;

    void Members(auto& member) {
        member("IncomingDeliveryOrderId", IncomingDeliveryOrderId);
        member("RemainTime", RemainTime, save_limits::kTimer);
        member("TankerOnRoad", TankerOnRoad);
    }
};

struct FuelDeliveryDatabox : TankerDeliveryDatabox {
    static constexpr std::string_view kRecordName = "FuelDeliveryDatabox";
};

struct CleaningFluidDeliveryDatabox : TankerDeliveryDatabox {
    static constexpr std::string_view kRecordName = "CleaningFluidDeliveryDatabox";
};

}  // namespace tallowin
