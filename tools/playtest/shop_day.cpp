// A new game's first day: order, stock, price, open, serve by cash and by card, close and end the day, by input alone.
#include <cmath>

#include <nlohmann/json.hpp>

#include "game/catalogue/product_data.h"
#include "game/catalogue/product_manager.h"
#include "game/checkout/checkout.h"
#include "game/clients/client_manager.h"
#include "game/core/environment.h"
#include "game/save/data_saver.h"
#include "game/store/cupboard.h"
#include "game/store/shelf.h"
#include "game/store/store.h"
#include "playtest/box_handling.h"
#include "playtest/first_run.h"
#include "playtest/passing_time.h"
#include "playtest/scenarios.h"
#include "playtest/serving.h"
#include "playtest/shopping.h"
#include "playtest/store_skills.h"

namespace tallowin {
namespace {

constexpr int kKindsToSell = 2;
constexpr int kShoppersToServe = 5;
// Past these the day has failed to bring a shopper who pays the other way.
constexpr int kMostShoppers = 15;
constexpr double kShopperAtCounterWait = 240;
constexpr float kCent = 0.01f;

// Still dollars, only rounded to the cent: a float of 12.3 widens to about 12.3000002 and is
// reported as 12.3.
double InCents(float dollars) {
    return std::round(static_cast<double>(dollars) * 100) / 100;
}

struct Till {
    float takings = 0;
    int cash = 0;
    int card = 0;

    int Served() const { return cash + card; }
    void Book(const Sale& sale) {
        takings += sale.due;
        ++(sale.paidBy == CheckoutType::Card ? card : cash);
    }
};

// Takes the first two in the manager's order, and throws if fewer are unlocked, so callers can
// count on exactly kKindsToSell entries.
std::vector<const ProductData*> FirstUnlockedProducts() {
    std::vector<const ProductData*> products;
    for (const ProductData* product : ProductManager::Instance().GetAllProducts()) {
        if (product->IsUnlocked() && std::ssize(products) < kKindsToSell) products.push_back(product);
    }
    if (std::ssize(products) < kKindsToSell) throw Stuck("a new game to sell two kinds of goods");
    return products;
}

// Goes by the goods now lying on the shelves, so it finds a product only after that product has
// been stocked.
Shelf& ShelfWith(const ProductData& product) {
    for (const Ref<Cupboard>& cupboard : Environment::Instance().store->Cupboards()) {
        for (const Ref<Shelf>& shelf : cupboard->Shelves()) {
            if (shelf->HasProducts() && shelf->CurrentProductData() == &product) return *shelf;
        }
    }
    throw Stuck(fmt::format("a shelf of {}", product.productId));
}

void AwaitShopperAtCounter(Session& session) {
    session.WaitUntil(
        "a shopper at the counter", [] { return TheCheckout().CurrentClient != nullptr; }, kShopperAtCounterWait);
}

}  // namespace

void PlayShopDay(Session& session, Json& report) {
    Robot robot(session);
    GetIntoGame(robot);
    const DataSaver& saver = DataSaver::Instance();
    const float atStart = saver.GetDollars();

    const std::vector<const ProductData*> products = FirstUnlockedProducts();
    std::vector<OrderLine> order;
    order.reserve(products.size());
    for (const ProductData* product : products) order.push_back({product, 1});
    OrderBoxes(robot, order);
    // Taken before the store opens, so no sale is mixed into the difference.
    const float spent = atStart - saver.GetDollars();
    WaitForDeliveries(robot);
    for (const ProductData* product : products) StockShelves(robot, *product);
    for (const ProductData* product : products) SetShelfPrice(robot, ShelfWith(*product), product->marketPrice);

    SetStoreOpen(robot, true);
    TakeCheckout(robot);
    Till till;
    // Both kinds of payment have to turn up. If the first five shoppers all pay cash, card is
    // still 0 and serving goes on until someone pays by card; fifteen served without one ends the
    // scenario.
    while (till.Served() < kShoppersToServe || till.cash == 0 || till.card == 0) {
        if (till.Served() == kMostShoppers) throw Stuck("a shopper who pays the other way");
        AwaitShopperAtCounter(session);
        till.Book(ServeShopper(robot));
    }

    // Whoever is still shopping at nightfall is served before the day ends.
    LeaveCheckout(robot);
    SetStoreOpen(robot, false);
    TakeCheckout(robot);
    HurryToNight(robot);
    while (ClientManager::Instance().HasShopingClients()) {
        // Shoppers in the store may still be walking about or unpacking. A sale starts only with
        // someone at the counter and goods on the belt; otherwise a second passes and the question
        // is put again.
        if (TheCheckout().CurrentClient && !TheCheckout().CheckoutedProducts.empty()) {
            till.Book(ServeShopper(robot));
        } else {
            session.Wait(1);
        }
    }
    LeaveCheckout(robot);
    EndTheDay(robot);

    // Starting with 500, spending 120 and taking 43.50 should leave 423.50.
    const float expected = atStart - spent + till.takings;
    report["start_dollars"] = InCents(atStart);
    report["spent"] = InCents(spent);
    report["takings"] = InCents(till.takings);
    report["served_cash"] = till.cash;
    report["served_card"] = till.card;
    report["expected_dollars"] = InCents(expected);
    // Compared within a cent because the sums are floats, where adding many sales leaves tiny
    // differences. The report is filled in first, so the figures are there even when this throws.
    if (std::abs(saver.GetDollars() - expected) >= kCent) throw Stuck("the takings to reach the till");
}

}  // namespace tallowin
