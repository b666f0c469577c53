/*
 * Follows bought goods from the cart through a queue of timed orders to boxes in the delivery bay.
 * Tests fill the queue either by a purchase through the cart or by writing orders into the save
 * and restarting. Time left, gems and boxes are then read back, often after another restart, to
 * show what was saved. The last test records the data folder after each file written during a
 * purchase and starts the game from every one of those states.
 */
#include <list>

#include "game/computer/orders_manager.h"
#include "game/core/game_manager.h"
#include "platform/file_operations.h"
#include "support/goods_test.h"

namespace tallowin {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

// Keeps a copy of the data folder as it is after each file that is written, whether in place or by a rename.
class FolderHistory final : public FileOperations {
public:
    explicit FolderHistory(std::list<TempFolder>& copies) : copies(copies) {}

    int Create(const std::filesystem::path& path) override {
        // Close gets only a descriptor, so the folder is remembered here. One field is enough as
        // long as files are written one at a time.
        folder = path.parent_path();
        return FileOperations::Create(path);
    }
    int Close(int file) override {
        // The copy is made after the real close, so it holds the finished file. Each copy goes
        // into a fresh folder, since a copy without an overwrite option fails on a file that
        // exists.
        const int result = FileOperations::Close(file);
        std::filesystem::copy(folder, copies.emplace_back().Path());
        return result;
    }
    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        const int result = FileOperations::Rename(from, to);
        std::filesystem::copy(to.parent_path(), copies.emplace_back().Path());
        return result;
    }

private:
    // Owned by the test, so the copies outlive this object and can be replayed after it is gone.
    std::list<TempFolder>& copies;
    std::filesystem::path folder;
    // Declared last, so it is built after the members that the overrides use and destroyed before
    // them.
    ScopedFileOperations installed{*this};
};

class OrdersTest : public GoodsTest {
protected:
    // Reports no refusal: a purchase that is too dear shows only in the money and the queue.
    static void Buy(std::initializer_list<std::pair<const GeneralProduct&, int>> lines) {
        ProductManager& shop = ProductManager::Instance();
        shop.InitCart();
        for (const auto& [item, boxes] : lines) shop.AddToCart(item, boxes);
        shop.BuyCurrentCart();
    }

    static std::vector<float> TimesLeft() {
        std::vector<float> times;
        for (const CartEntry& order : OrdersManager::Instance().Orders()) times.push_back(order.remainingOrderTime);
        return times;
    }

    // The id is overwritten after construction, which allows an order for an id that no catalogue
    // has, such as 9999.
    static CartEntry OrderOf(int productId, float secondsLeft) {
        CartEntry order(Product(kOats), 1);
        order.productId = productId;
        order.SetOrderTime(secondsLeft);
        return order;
    }

    // Killing the game gives it no chance to write its own queue over the planted one on closing.
    void StartWithOrders(const std::vector<CartEntry>& orders) {
        DataSaver::Instance().SaveOrders(orders, /*force=*/true);
        KillAndRestart();
    }
};

TEST_F(OrdersTest, TheCartMergesLinesAndIsRefusedAboveThePlayersMoney) {
    ProductManager& shop = ProductManager::Instance();
    const float dollars = DataSaver::Instance().GetDollars();
    EXPECT_FALSE(shop.CanBuyCurrentCart());

    // The shelf and the oats have the same id, each in its own catalogue.
    shop.AddToCart(Product(kOats), 2);
    shop.AddToCart(FurnitureFor(StorageType::Shelf), 1);
    shop.AddToCart(Product(kOats), 3);
    const StoreCart& cart = *shop.GetStoreCart();
    // The oats, 2 and 3, merge into the first line and the shelf takes the second, making 5 + 1 =
    // 6 boxes. Matching by id alone would have merged the shelf too.
    ASSERT_EQ(cart.Entries().size(), 2u);
    EXPECT_EQ(cart.Entries()[1].productType, ProductType::Furniture);
    EXPECT_EQ(cart.GetProductsCount(), 6);
    EXPECT_FLOAT_EQ(cart.GetPrice(), 5 * Product(kOats).GetBoxPrice() + FurnitureFor(StorageType::Shelf).unitPrice);
    EXPECT_TRUE(shop.CanBuyCurrentCart());

    // Nine scooters go beyond the money. The refused purchase must leave the dollars, the cart of
    // 6 + 9 = 15 boxes and the empty queue as they were.
    shop.AddToCart(Product(kScooter), 9);
    shop.BuyCurrentCart();
    EXPECT_EQ(DataSaver::Instance().GetDollars(), dollars);
    EXPECT_EQ(shop.GetStoreCart()->GetProductsCount(), 15);
    EXPECT_TRUE(TimesLeft().empty());
}

TEST_F(OrdersTest, LinesArriveOneAfterAnotherAsFullBoxesInTheBay) {
    Buy({{Product(kOats), 3}, {Product(kBeans), 0}, {FurnitureFor(StorageType::Shelf), 1}});
    // Each line waits five seconds after the one before. The line of zero boxes still takes its
    // turn, though it brings nothing.
    EXPECT_THAT(TimesLeft(), ElementsAre(5, 10, 15));
    EXPECT_EQ(ProductManager::Instance().GetStoreCart()->GetProductsCount(), 0);

    session.Wait(3.5);
    EXPECT_TRUE(Boxes().empty());
    // At 5.5 seconds the first line is due: 3 boxes of 12 make 36.
    session.Wait(2);
    EXPECT_EQ(Boxed(Product(kOats)), 36);

    // A new purchase queues behind the last pending order, here by 5 to 35 seconds, rather than
    // starting from now.
    const float lastPending = TimesLeft().back();
    Buy({{Product(kBeans), 9}});
    EXPECT_THAT(TimesLeft().back() - lastPending, FloatNear(20, 15));

    WaitForDeliveries(robot);
    // 3 + 0 + 1 boxes from the first purchase and 9 from the second.
    EXPECT_EQ(Boxes().size(), 13u);
    EXPECT_EQ(Boxed(FurnitureFor(StorageType::Shelf)), 1);
    for (const CardboxGeneral* box : Boxes()) {
        EXPECT_LT(glm::distance(box->Object().Position(), Robot::Place("delivery_bay").Position()), 2.6f);
    }
}

TEST_F(OrdersTest, EveryPurchaseEvenAnEmptyOneLengthensTheLongestDelay) {
    const OrdersManager& orders = OrdersManager::Instance();
    std::vector<int> announced;
    const Lifetime listener;
    GameManager::Instance().OnNewOrders.Subscribe(listener, [&](int lines) { announced.push_back(lines); });
    Buy({});
    Buy({{Product(kOats), 4}});
    // Lines are announced, not boxes: the empty purchase gives 0 and four boxes of oats give 1.
    // Both count as orders done.
    EXPECT_THAT(announced, ElementsAre(0, 1));
    EXPECT_EQ(DataSaver::Instance().GetOrdersDone(), 2);
    // From 1 to 5 the limit climbs 30 seconds a step, 35 to 155. One more step would give 185, but
    // it is held at 180.
    EXPECT_THAT((std::array{orders.LongestDelay(1), orders.LongestDelay(5), orders.LongestDelay(6)}),
                ElementsAre(35, 155, 180));
}

TEST_F(OrdersTest, TimeAwayCountsAndAnOrderOfAnUnknownItemIsSkipped) {
    StartWithOrders({OrderOf(kOats, 30), OrderOf(9999, 40), OrderOf(kBeans, 130)});
    session.Wait(6);
    const float left = TimesLeft().back();

    Restart(/*secondsAway=*/100);
    session.Wait(1.1);
    EXPECT_EQ(Boxed(Product(kOats)), 12);
    // About 124 seconds were left for the beans, so 100 away and 1.1 played leave about 23. The
    // unknown order is gone from the queue without holding up the one behind it.
    EXPECT_THAT(TimesLeft(), ElementsAre(FloatNear(left - 101, 1.5f)));
}

TEST_F(OrdersTest, GemsBringOnlyTheFirstOrderAndOnlyWhenThereAreEnough) {
    StartWithOrders({OrderOf(kOats, 50), OrderOf(kBeans, 3000)});
    const int gems = DataSaver::Instance().GetPremium();

    robot.Press("delivery_speed_up_premium");
    session.Wait(1.5);
    // This press meets the beans with nearly 3000 seconds to go and must neither take gems nor
    // bring them.
    robot.Press("delivery_speed_up_premium");
    session.Wait(0.5);

    // Killed before the checks, so they see only what had reached the disk.
    KillAndRestart();
    EXPECT_EQ(DataSaver::Instance().GetPremium(), gems - 2);
    EXPECT_EQ(Boxed(Product(kOats)), 12);
    EXPECT_THAT(TimesLeft(), ElementsAre(FloatNear(2990, 10)));
}

TEST_F(OrdersTest, WhereverTheProcessDiesMoneyAndGoodsAddUp) {
    const float dollars = DataSaver::Instance().GetDollars();
    // A list keeps its elements in place as it grows, so the folders never have to move.
    std::list<TempFolder> moments;
    {
        // Recording ends with this block, so the restarts below add no copies to the list being
        // walked.
        const FolderHistory history(moments);
        Buy({{Product(kBeans), 2}});
        OrdersManager::Instance().SpeedUpCurrentOrder();
    }

    ASSERT_GE(moments.size(), 2u);
    for (const TempFolder& moment : moments) {
        // The game must be down before its folder is swapped, and the folder emptied before the
        // copy.
        session.Kill();
        std::filesystem::remove_all(dataFolder.Path());
        std::filesystem::copy(moment.Path(), dataFolder.Path());
        Restart();
        EXPECT_NEAR(DataSaver::Instance().GetDollars(), dollars - 2 * Product(kBeans).GetBoxPrice(), 0.01f);
        // The two boxes are either still one order, 0 + 2 * 1, or delivered, 2 + 0. Lost goods
        // would give 0 and doubled goods 4.
        EXPECT_EQ(Boxes().size() + 2 * TimesLeft().size(), 2u);
    }
}

}  // namespace
}  // namespace tallowin
