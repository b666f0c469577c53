// The fixture for following goods from the order to the shelf, through quits and kills.
#pragma once

#include "game/catalogue/furniture_data.h"
#include "game/catalogue/product_manager.h"
#include "game/core/environment.h"
#include "game/save/data_saver.h"
#include "game/store/boxes/cardbox_general.h"
#include "game/store/furniture_manager.h"
#include "playtest/box_handling.h"
#include "support/game_test.h"

namespace tallowin {

class GoodsTest : public GameTest {
protected:
    // Ids. A box of each of the first two holds twelve.
    static constexpr int kOats = 0;
    static constexpr int kBeans = 1;
    static constexpr int kBread = 2;
    static constexpr int kMilk = 12;
    static constexpr int kScooter = 47;

    // The catalogue is loaded anew with every start, so these are looked up each time.
    static const ProductData& Product(int id) { return *ProductManager::Instance().GetProductData(id); }
    static const FurnitureData& FurnitureFor(StorageType type) {
        return *FurnitureManager::Instance().GetFurnitureByType(type);
    }

    static std::vector<CardboxGeneral*> Boxes() { return Environment::Instance().GetAllCardboxes(); }
    static int Boxed(const GeneralProduct& item) {
        int units = 0;
        for (const CardboxGeneral* box : Boxes())
            units += box->GetProductData() == &item ? box->GetProductsNumber() : 0;
        return units;
    }

    // The process dies without a word, and is started again.
    void KillAndRestart() {
        session.Kill();
        Restart();
    }
};

}  // namespace tallowin
