/*
 * Checks the rules for prices, licences, sections and stable levels against a new save. What is
 * unlocked or available depends on progress held by the DataSaver, so the tests raise store
 * levels, enlargements or stable levels there and ask the data objects again. Some tests use
 * default-made products and licences, others the built catalogue.
 */
#include "game/catalogue/catalogue_prefab.h"
#include "game/catalogue/product_manager.h"
#include "game/save/data_saver.h"
#include "game/save/save_prefab.h"
#include "support/engine_test.h"

namespace tallowin {
namespace {

using testing::ElementsAre;

class CatalogueRulesTest : public EngineTest {
protected:
    CatalogueRulesTest() {
        BuildDataSaver(NewObject());
        Step();
        // Forces a new save, because the tests count on starting with no prices set, nothing
        // bought and the first store level.
        Save().LoadData(/*forceNew=*/true);
    }

    static DataSaver& Save() { return DataSaver::Instance(); }
};

TEST_F(CatalogueRulesTest, AProductSellsAtCostUntilPricedAndIsRefusedAtTwiceTheMarket) {
    ProductData product;
    product.productId = 900;
    EXPECT_FLOAT_EQ(product.MyStorePrice(), 0.99f);

    // The limit is 5.98 and is itself refused: a cent less still passes, and at the limit the buy
    // weight is 0.5.
    product.SetMyStorePrice(5.97f);
    EXPECT_TRUE(product.HasAvailablePrice());
    product.SetMyStorePrice(5.98f);
    EXPECT_FALSE(product.HasAvailablePrice());
    EXPECT_FLOAT_EQ(product.GetProductBuyWeight(), 0.5f);
    // A product with the default id still shows its cost, so the price set for id 900 stays with
    // that id.
    EXPECT_FLOAT_EQ(ProductData().MyStorePrice(), 0.99f);
}

TEST_F(CatalogueRulesTest, PremiumCostsAreCutTowardZero) {
    ProductData product;
    EXPECT_EQ(product.MaxPremiumValue(), 3);
    EXPECT_EQ(product.GetPremiumValue(2.8f), 1);
    EXPECT_EQ(product.GetPremiumValue(3.6f), 2);

    // The argument settles the outcome, so exact factors can be expected: 99 gives 1.01 and 2
    // gives 1.17.
    product.RandomPremiumFactor(99);
    EXPECT_FLOAT_EQ(product.premiumPriceFactor, 1.01f);
    product.RandomPremiumFactor(2);
    EXPECT_FLOAT_EQ(product.premiumPriceFactor, 1.17f);
}

TEST_F(CatalogueRulesTest, BuyingALicenceUnlocksItsProductsAndNoOthers) {
    const Catalogue& catalogue = BuildCatalogue(NewObject());
    Step();
    ProductManager& manager = ProductManager::Instance();
    const auto unlockedCount = [&] {
        return std::ranges::count_if(manager.GetAllProducts(), &ProductData::IsUnlocked);
    };
    const ProductLicenseData& license = catalogue.Licenses().at(1);
    const auto atStart = std::ssize(catalogue.Licenses().at(0).licensedProducts);
    EXPECT_EQ(unlockedCount(), atStart);

    // Shows that the level really is too low at first, so the loop below has something to raise.
    EXPECT_FALSE(license.HasRequiredStoreLevel());
    while (Save().GetStoreLevel() < license.requiredStoreLevel) Save().IncreaseStoreLevel();
    EXPECT_TRUE(license.HasRequiredStoreLevel());

    std::vector<int> announced;
    manager.OnNewLicenseBought.Subscribe(manager, [&](const ProductLicenseData& bought) {
        // Adds the id only if the licence already reads as unlocked, so the test fails if the
        // event comes before the unlocking.
        if (bought.IsUnlocked()) announced.push_back(bought.LicenseId());
    });
    license.Unlock();
    EXPECT_THAT(announced, ElementsAre(1));
    // The exact sum shows that the licence's products are all newly unlocked and that no others
    // came with them.
    EXPECT_EQ(unlockedCount(), atStart + std::ssize(license.licensedProducts));
}

// Products shared and namesake both have id 0, and shared is listed by both licences. The licence
// listed second needs the lower store level, so list order and level order give different answers.
TEST_F(CatalogueRulesTest, TheFirstListingOfAnIdIsFoundAndTheLastLicenceIsLinked) {
    ProductData shared;
    ProductData namesake;
    ProductLicenseData late;
    ProductLicenseData early;
    ProductData other;
    other.productId = 1;
    late.licensedProducts = {&shared, &other};
    early.licensedProducts = {&namesake, &shared};
    early.requiredStoreLevel = late.requiredStoreLevel - 1;
    auto& manager = NewObject().Add<ProductManager>();
    manager.LicensedProducts = {&late, &early};
    Step();

    EXPECT_EQ(manager.GetProductData(0), &shared);
    EXPECT_EQ(manager.GetProductData(2), nullptr);
    // The listings in order are shared, other, namesake, shared. A stable sort by the level of
    // each product's linked licence puts other last and keeps the rest as they were, repeats
    // included.
    EXPECT_THAT(manager.GetProductsSorted(), ElementsAre(&shared, &namesake, &shared, &other));
    EXPECT_EQ(shared.productLicense, &early);
}

TEST_F(CatalogueRulesTest, SectionsAndStableLevelsAreBoughtInOrder) {
    SectionData section;
    StableUpgradeData stable;
    EXPECT_TRUE(stable.IsUnlocked());
    EXPECT_FALSE(section.IsUnlocked());
    // Both are the next to be bought, but the store level still holds them back.
    EXPECT_FALSE(section.IsAvailable() || stable.IsAvailable());
    while (Save().GetStoreLevel() < section.requiredStoreLevel) Save().IncreaseStoreLevel();
    EXPECT_TRUE(section.IsAvailable() && stable.IsAvailable());

    section.sectionId = 2;
    stable.id = 2;
    // Each pass checks before it buys, so both counts equal bought. Section 2 can be bought after
    // two enlargements and is owned after three; stable level 2 can be bought at level 1 and is
    // owned at 2, since level 0 is there from the start.
    for (int bought = 0; bought <= 3; ++bought) {
        EXPECT_EQ(section.IsAvailable(), bought >= 2) << bought;
        EXPECT_EQ(section.IsUnlocked(), bought >= 3) << bought;
        EXPECT_EQ(stable.IsAvailable(), bought >= 1) << bought;
        EXPECT_EQ(stable.IsUnlocked(), bought >= 2) << bought;
        Save().IncreaseStoreEnlargements();
        Save().SetHorseStableLevel(bought + 1);
    }
    // Ids count from 0 and names from 1.
    EXPECT_EQ(section.GetName(), "Section 3");
    EXPECT_EQ(stable.GetName(), "Stable level 3");
}

TEST_F(CatalogueRulesTest, AMissingTemplateOrPictureGivesNothing) {
    ProductData product;
    product.productPrefabName = "missing";
    product.spritePathName = "missing";
    EXPECT_EQ(product.ProductPrefab(), nullptr);
    EXPECT_FALSE(product.ProductSprite());
    EXPECT_THAT(logLines, testing::Contains("load Prefab from path: _Prefabs/missing"));
}

}  // namespace
}  // namespace tallowin
