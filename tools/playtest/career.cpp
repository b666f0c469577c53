// A new game played for days on end, as a player who has read nothing would after the tutorial: each morning the goods
// that sold are put back and priced a little above the market, the store opens and the player serves at the till
// until the night, and whatever has become affordable is bought on the way, in a sensible order.
#include <fmt/ranges.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "game/catalogue/furniture_data.h"
#include "game/catalogue/license_data.h"
#include "game/catalogue/product_data.h"
#include "game/catalogue/product_manager.h"
#include "game/catalogue/section_data.h"
#include "game/catalogue/stable_upgrade_data.h"
#include "game/checkout/checkout.h"
#include "game/clients/client_manager.h"
#include "game/clients/negotiations_client.h"
#include "game/clients/store_client.h"
#include "game/core/environment.h"
#include "game/core/game_manager.h"
#include "game/core/game_time_manager.h"
#include "game/hud/main_ui_manager.h"
#include "game/interaction/interaction_system.h"
#include "game/save/data_saver.h"
#include "game/services/store_service.h"
#include "game/services/store_services_manager.h"
#include "game/store/boxes/cardbox_general.h"
#include "game/store/cupboard.h"
#include "game/store/furniture_manager.h"
#include "game/store/screens/edit_price_screen.h"
#include "game/store/shelf.h"
#include "game/store/store.h"
#include "game/workshop/job_client.h"
#include "game/workshop/jobs_manager.h"
#include "playtest/box_handling.h"
#include "playtest/first_run.h"
#include "playtest/horse_keeping.h"
#include "playtest/passing_time.h"
#include "playtest/scenarios.h"
#include "playtest/service_skills.h"
#include "playtest/serving.h"
#include "playtest/shopping.h"
#include "playtest/store_skills.h"
#include "playtest/vehicle_trade.h"
#include "playtest/watching_videos.h"
#include "playtest/workshop_skills.h"

namespace tallowin {
namespace career {

// What the player keeps back from anything new, to buy tomorrow's goods with.
constexpr float kRestockReserve = 120;
// A little above what the market pays, as a careful shopkeeper asks.
constexpr float kPriceAboveMarket = 1.05f;
constexpr int kMostBoxesADay = 10;
constexpr double kShopperWait = 300;
// A customer still in the store at nightfall is through the till well within this.
constexpr double kLastShopperWait = 240;
constexpr double kCashierLeaveTimeout = 60;
constexpr int kCashierDays = 1;

// Where the cupboards bought later stand, in the order that they are set up: along the back wall facing the door,
// then against the west wall facing the aisle. Each is carried in with the player looking along `facing`, and turned
// from the way a new one comes out of its box, with its shelves to the back wall.
struct CupboardPlace {
    Vec3 at;
    Vec3 facing;
    int quarterTurns;
};
const CupboardPlace kCupboardPlaces[] = {{{-0.6f, 0, 8.45f}, kForward, 2},
                                         {{1.3f, 0, 8.45f}, kForward, 2},
                                         {{-2.5f, 0, 8.45f}, kForward, 2},
                                         {{4.8f, 0, 8.45f}, kForward, 2},
                                         {{-5.45f, 0, 4.2f}, -kRight, 1}};
// A cupboard this near a place stands in it.
constexpr float kPlaceTaken = 0.9f;
// Where the box is opened, short of the place, so that the cupboard lands in the aisle.
constexpr float kUnpackDistance = 2.6f;
constexpr double kUnpackTime = 1.5;
constexpr double kPlacingPatience = 3;
// How long the player waits about the workshop in the morning for somebody with a repair.
constexpr double kJobOfferWait = 60;
constexpr int kMostJobs = 2;
constexpr double kPartTakenTimeout = 5;

bool NightHasFallen() {
    return GameTimeManager::Instance().CurrentDayState == DayStateType::Night;
}

bool IsSoldOnShelves(StorageType type) {
    return type == StorageType::Shelf || type == StorageType::Fridge || type == StorageType::Freezer;
}

int UnitsOnShelves(const ProductData* only = nullptr) {
    int units = 0;
    for (const Ref<Cupboard>& cupboard : Environment::Instance().store->Cupboards()) {
        for (const Ref<Shelf>& shelf : cupboard->Shelves()) {
            if (!only || shelf->CurrentProductData() == only) units += static_cast<int>(shelf->Products().size());
        }
    }
    return units;
}

int UnitsInBoxes(const ProductData& product) {
    int units = 0;
    for (const CardboxGeneral* box : Environment::Instance().GetAllCardboxes())
        units += box->GetProductData() == &product ? box->GetProductsNumber() : 0;
    return units;
}

int UnitsInWarehouse(const ProductData& product) {
    for (const WarehouseProductDatabox& stock : DataSaver::Instance().GetWarehouseProducts()) {
        if (stock.ProductId == product.productId) return stock.ProductCount;
    }
    return 0;
}

// The topmost of those that have goods for the shelves, since a box under another cannot be reached.
CardboxGeneral* BoxToUnpack() {
    CardboxGeneral* topmost = nullptr;
    for (CardboxGeneral* box : Environment::Instance().GetAllCardboxes()) {
        const auto* product = dynamic_cast<const ProductData*>(box->GetProductData());
        if (!box->HasProducts() || !product || !IsSoldOnShelves(product->storageType) || !FindShelfFor(*product)) {
            continue;
        }
        if (!topmost || box->Object().Position().y > topmost->Object().Position().y) topmost = box;
    }
    return topmost;
}

// The highest of the boxes that lie on this one, which hide it and must be taken off first: the mechanic hands back
// what a repair did not need at one spot, where the boxes pile up.
CardboxGeneral* BoxLyingOn(const CardboxGeneral& below) {
    CardboxGeneral* highest = nullptr;
    const Vec3 under = below.Object().Position();
    for (CardboxGeneral* box : Environment::Instance().GetAllCardboxes()) {
        const Vec3 gap = box->Object().Position() - under;
        const float apart = glm::length(Vec2(gap.x, gap.z));
        const float overlap = (std::max(below.size.x, below.size.z) + std::max(box->size.x, box->size.z)) / 2;
        if (box == &below || gap.y < below.size.y / 2 || apart > overlap) continue;
        if (!highest || box->Object().Position().y > highest->Object().Position().y) highest = box;
    }
    return highest;
}

float Dollars() {
    return DataSaver::Instance().GetDollars();
}

// What one day brought, as the report lists it.
struct DayFigures {
    int day = 0;
    float startDollars = 0;
    int startCheckouts = 0;
    std::vector<std::string> bought;
    // Repairs paid and vehicles sold.
    std::vector<std::string> earned;

    Json ToJson() const {
        const DataSaver& saver = DataSaver::Instance();
        return {{"day", day},
                {"dollars", std::round(double{saver.GetDollars()} * 100) / 100},
                {"premium", saver.GetPremium()},
                {"store_level", saver.GetStoreLevel()},
                {"checkouts", saver.GetCheckouts() - startCheckouts},
                {"bought", bought},
                {"earned", earned},
                {"profit", std::round(double{saver.GetDollars() - startDollars} * 100) / 100}};
    }
};

class CareerPlayer {
public:
    explicit CareerPlayer(Robot& robot) : robot(robot), session(robot.GetSession()) {}

    // The store is open while it is light. Deliveries come by the clock on the wall, which runs on at night while the
    // day's stands still: the night is for restocking.
    void PlayDay(DayFigures& figures) {
        today = &figures;
        Attempt([&] {
            if (!Environment::Instance().IsTallowinOpen()) SetStoreOpen(robot, true);
        });
        Attempt([&] { RunTheWorkshop(); });
        if (TheCashierIsHired()) {
            Attempt([&] { LetTheCashierServe(); });
        } else {
            Attempt([&] { ServeUntilNight(); });
        }
        Attempt([&] { BuyWhatIsAffordable(figures); });
        Attempt([&] { Restock(); });
        Attempt([&] { PriceTheShelves(); });
        Attempt([&] { EndTheDay(robot); });
    }

private:
    // Goods that are running short, those already on the shelves first, then new ones for an empty shelf.
    std::vector<const ProductData*> ProductsToRestock() const {
        std::vector<const ProductData*> shown;
        std::vector<const ProductData*> fresh;
        for (const ProductData* product : ProductManager::Instance().GetProductsSorted()) {
            if (!product->IsUnlocked() || !IsSoldOnShelves(product->storageType)) continue;
            const int onShelves = UnitsOnShelves(product);
            if (onShelves + UnitsInBoxes(*product) >= product->boxNumber) continue;
            if (!FindShelfFor(*product)) continue;
            (onShelves > 0 ? shown : fresh).push_back(product);
        }
        // A new kind goes only on a shelf of its own, one at a time.
        if (!fresh.empty()) shown.push_back(fresh.front());
        return shown;
    }

    void Restock() {
        UnpackBoxes();

        std::vector<OrderLine> order;
        float spending = 0;
        for (const ProductData* product : ProductsToRestock()) {
            if (UnitsInWarehouse(*product) > 0) {
                TakeFromWarehouse(robot, *product);
                continue;
            }
            if (std::ssize(order) == kMostBoxesADay || spending + product->GetBoxPrice() > Dollars()) continue;
            spending += product->GetBoxPrice();
            order.push_back({product, 1});
        }
        if (!order.empty()) {
            OrderBoxes(robot, order);
            WaitForDeliveries(robot);
        }
        UnpackBoxes();
    }

    // Every box that has goods for the shelves; what does not fit goes into the warehouse.
    void UnpackBoxes() {
        while (CardboxGeneral* box = BoxToUnpack()) {
            if (CardboxGeneral* above = BoxLyingOn(*box)) {
                const bool full = above->HasProducts();
                PickUpBox(robot, *above);
                if (full) {
                    ThrowBoxInWarehouse(robot);
                } else {
                    ThrowBoxInBin(robot);
                }
                continue;
            }
            const Ref<CardboxGeneral> carried(*box);
            const GeneralProduct& product = *box->GetProductData();
            PickUpBox(robot, *box);
            OpenBox(robot);
            while (carried && carried->HasProducts()) {
                Shelf* shelf = FindShelfFor(product);
                if (!shelf) break;
                if (InteractionSystem::Instance().GetCurrentShelf() != shelf) FaceShelf(robot, *shelf);
                const int before = carried->GetProductsNumber();
                PlaceUnits(robot, 1);
                session.WaitUntil("a unit to leave the box", [&] { return carried->GetProductsNumber() < before; });
            }
            if (carried && carried->HasProducts()) {
                ThrowBoxInWarehouse(robot);
            } else {
                ThrowBoxInBin(robot);
            }
        }
    }

    static float AskingPrice(const ProductData& product) {
        return std::round(product.marketPrice * kPriceAboveMarket * 100) / 100;
    }

    // Each kind is priced once. Above the market the screen asks for gems; without them the market price will do.
    void PriceTheShelves() {
        std::vector<const ProductData*> priced;
        for (const Ref<Cupboard>& cupboard : Environment::Instance().store->Cupboards()) {
            if (cupboard->furnitureData->storageType == StorageType::Vehicles) continue;
            for (const Ref<Shelf>& shelf : cupboard->Shelves()) {
                const ProductData* product = shelf->HasProducts() ? shelf->CurrentProductData() : nullptr;
                if (!product || std::ranges::count(priced, product) > 0) continue;
                priced.push_back(product);
                if (product->MyStorePrice() < product->marketPrice - 0.005f) AskPrice(*shelf, *product);
            }
        }
    }

    void AskPrice(Shelf& shelf, const ProductData& product) {
        const View& screen = GameManager::Instance().mainUIManager->PriceScreen->GetView();
        OpenPriceScreen(robot, shelf);
        DialPrice(robot, AskingPrice(product));
        ClickButton(robot, "price_confirm");
        if (screen.State() == ViewState::Visible) {
            DialPrice(robot, product.marketPrice);
            ClickButton(robot, "price_confirm");
        }
        session.WaitUntil("the price screen to close", [&] { return screen.State() == ViewState::Hidden; });
    }

    // Goods on the belt, or a sale whose goods were all rung up before the bonus offer broke into it.
    static bool IsSaleDue() {
        const Checkout& checkout = TheCheckout();
        return checkout.CurrentClient &&
               (!checkout.CheckoutedProducts.empty() || checkout.CurrentClient->OfferedPayment() != nullptr);
    }

    void Sell() {
        const Checkout& checkout = TheCheckout();
        if (!checkout.CheckoutedProducts.empty()) {
            ServeShopper(robot);
            return;
        }
        const Ref<StoreClient> client = checkout.CurrentClient;
        const float due = checkout.AmountDue();
        CheckoutType type = client->CheckoutType;
        // The payment may have been under way when the offer came: the player starts the entry again.
        if (Checkout::AwaitingPlayer(type)) {
            ClearPaymentEntry(robot, type);
        } else {
            type = TakePayment(robot);
        }
        if (type == CheckoutType::Cash) {
            CountOutChange(robot, checkout.RequiredChange());
        } else {
            TypeAmount(robot, fmt::format("{:.2f}", due));
        }
        ConfirmPayment(robot, type);
        session.WaitUntil("the sale to be booked", [&] { return checkout.CurrentClient != client; });
    }

    void ServeUntilNight() {
        // The bonus offer may have broken into restocking, with a box still in hand: it is put away first.
        if (InteractionSystem::Instance().GetGrabbedCardbox()) ThrowBoxInWarehouse(robot);
        if (!InteractionSystem::Instance().CurrentCheckout()) TakeCheckout(robot);
        while (!NightHasFallen()) {
            // With nothing left to sell, nobody comes: the player lets the rest of the day go by.
            // Once the shelves are bare the player fills them again, and the day goes on.
            if (UnitsOnShelves() == 0 && !TheCheckout().CurrentClient) {
                LeaveCheckout(robot);
                Restock();
                PriceTheShelves();
                if (UnitsOnShelves() == 0 && !VehicleOnShow()) {
                    HurryToNight(robot);
                    break;
                }
                TakeCheckout(robot);
                continue;
            }
            session.WaitUntil(
                "a shopper at the till, a vehicle buyer, or nightfall",
                [] { return IsSaleDue() || ReadyVehicleBuyer() || NightHasFallen(); }, kShopperWait);
            if (IsSaleDue()) {
                Sell();
            } else if (StoreClient* buyer = ReadyVehicleBuyer()) {
                DealWith(*buyer);
            }
        }
        ServeTheLastShoppers();
    }

    // Whoever is still shopping at nightfall is served before the day ends.
    void ServeTheLastShoppers() {
        if (!InteractionSystem::Instance().CurrentCheckout()) TakeCheckout(robot);
        const double until = session.Elapsed() + kLastShopperWait;
        while (ClientManager::Instance().HasShopingClients()) {
            if (session.Elapsed() > until) throw Stuck("the last shoppers of the day to leave");
            if (IsSaleDue()) {
                Sell();
            } else if (StoreClient* buyer = ReadyVehicleBuyer()) {
                DealWith(*buyer);
            } else {
                session.Wait(1);
            }
        }
        if (InteractionSystem::Instance().CurrentCheckout()) LeaveCheckout(robot);
    }

    static StoreClient* ReadyVehicleBuyer() {
        for (const Ref<StoreClient>& buyer : ClientManager::Instance().VehicleClients()) {
            if (buyer && buyer->negotiationsClient->CanInteract) return buyer.Get();
        }
        return nullptr;
    }

    static bool IsVehicleSpot(const Cupboard& cupboard) {
        return cupboard.furnitureData->storageType == StorageType::Vehicles;
    }

    static bool HasVehicleSpot() {
        return std::ranges::any_of(Environment::Instance().store->Cupboards(),
                                   [](const Ref<Cupboard>& cupboard) { return IsVehicleSpot(*cupboard); });
    }

    static bool VehicleOnShow() {
        for (const Ref<Cupboard>& cupboard : Environment::Instance().store->Cupboards()) {
            if (!IsVehicleSpot(*cupboard)) continue;
            for (const Ref<Shelf>& shelf : cupboard->Shelves()) {
                if (shelf->HasProducts()) return true;
            }
        }
        return false;
    }

    // A buyer who offers more than the vehicle cost gets it; anyone else is sent away, and the next may pay better.
    void DealWith(StoreClient& buyer) {
        const bool atTill = InteractionSystem::Instance().CurrentCheckout() != nullptr;
        if (atTill) LeaveCheckout(robot);
        TalkToBuyer(robot, buyer);
        const int offer = buyer.negotiationsClient->VehicleNegotiationsContext.OfferValue;
        if (static_cast<float>(offer) > CheapestVehicle().GetBoxPrice()) {
            const float before = Dollars();
            AcceptOffer(robot, buyer);
            TakeBuyersCash(robot, buyer);
            today->earned.push_back(fmt::format("vehicle sold for ${:.2f}", Dollars() - before));
        } else {
            RejectOffer(robot, buyer);
        }
        if (atTill) TakeCheckout(robot);
    }

    void ShowAVehicle() {
        const ProductData& vehicle = CheapestVehicle();
        if (HasVehicleSpot()) {
            OrderBoxes(robot, {{&vehicle, 1}});
            WaitForDeliveries(robot);
        } else {
            OrderBoxes(robot, {{&VehicleSpotData(), 1}, {&vehicle, 1}});
            WaitForDeliveries(robot);
            SetUpVehicleSpot(robot);
            today->bought.emplace_back("vehicle spot");
        }
        ParkVehicle(robot, vehicle);
        today->bought.push_back(fmt::format("vehicle {}", vehicle.productId));
    }

    static bool TheWorkshopIsOpen() {
        return StoreServicesManager::Instance().IsServiceActive(FindService("workshop"));
    }

    static std::vector<int> JobsThat(JobStatus status) {
        std::vector<int> ids;
        for (const std::shared_ptr<ActiveJobDatabox>& job : JobsManager::Instance().ActiveJobs()) {
            if (job->Status == status) ids.push_back(job->Id);
        }
        return ids;
    }

    static ActiveJobDatabox* FindJob(int id) {
        for (const std::shared_ptr<ActiveJobDatabox>& job : JobsManager::Instance().ActiveJobs()) {
            if (job->Id == id) return job.get();
        }
        return nullptr;
    }

    static JobClient* ReadyJobOffer() {
        for (const Ref<JobClient>& client : ClientManager::Instance().JobOfferingClients()) {
            if (client && client->negotiationsClient->CanInteract && !client->negotiationsClient->Leaving) {
                return client.Get();
            }
        }
        return nullptr;
    }

    // In the morning: the repairs that were done overnight are paid for, the mechanic gets the parts he waits for,
    // and whoever comes with a repair meanwhile is taken on while the lifts are not too busy.
    void RunTheWorkshop() {
        if (!TheWorkshopIsOpen()) return;
        for (const int id : JobsThat(JobStatus::Complete)) {
            const ActiveJobDatabox& job = *FindJob(id);
            const JobClient& client = WaitForJobClient(robot, job);
            TalkToJobClient(robot, client, "job_claim");
            const float before = Dollars();
            ClaimJob(robot, client);
            today->earned.push_back(fmt::format("repair paid ${:.2f}", Dollars() - before));
        }
        for (const int id : JobsThat(JobStatus::IncompleteProducts)) DeliverPart(id);
        if (std::ssize(JobsManager::Instance().ActiveJobs()) >= kMostJobs) return;

        const double until = session.Elapsed() + kJobOfferWait;
        while (!ReadyJobOffer() && session.Elapsed() < until) session.Wait(1);
        if (JobClient* offering = ReadyJobOffer()) {
            TalkToJobClient(robot, *offering, "job_accept");
            if (CanBringPart(*offering)) {
                DeliverPart(AcceptJobOffer(robot, *offering).Id);
            } else {
                RejectJobOffer(robot);
            }
        }
    }

    // A repair is taken on only if its part is in store, or its box can be paid for today: a job that waits for a
    // part beyond the till holds a lift for as long.
    static bool CanBringPart(const JobClient& client) {
        const auto* part =
            client.WantedProductId
                ? dynamic_cast<const ProductData*>(ProductManager::Instance().GetProductData(*client.WantedProductId))
                : nullptr;
        if (!part) return false;
        return UnitsInBoxes(*part) > 0 || UnitsInWarehouse(*part) > 0 || CanSpend(part->GetBoxPrice());
    }

    // A box of the part goes through the hatch; the mechanic sends back what he does not need.
    void DeliverPart(int jobId) {
        const ActiveJobDatabox& job = *FindJob(jobId);
        const auto* part =
            dynamic_cast<const ProductData*>(ProductManager::Instance().GetProductData(job.RequiredProductId));
        if (!part) return;
        if (UnitsInBoxes(*part) == 0) {
            if (UnitsInWarehouse(*part) > 0) {
                TakeFromWarehouse(robot, *part);
            } else {
                if (part->GetBoxPrice() > Dollars()) return;
                OrderBoxes(robot, {{part, 1}});
                WaitForDeliveries(robot);
            }
        }
        PickUpBox(robot, FindBoxOf(*part));
        ThrowBoxIntoPartsHatch(robot);
        session.WaitUntil(
            "the mechanic to take the part",
            [&] {
                const ActiveJobDatabox* delivered = FindJob(jobId);
                return !delivered || delivered->Status != JobStatus::IncompleteProducts;
            },
            kPartTakenTimeout);
    }

    // Furniture for goods that the store may sell but has no shelf for: more kinds of one storage than shelves.
    static const FurnitureData* CupboardWanted() {
        std::map<StorageType, int> room;
        for (const Ref<Cupboard>& cupboard : Environment::Instance().store->Cupboards()) {
            room[cupboard->GetStoredType()] += static_cast<int>(cupboard->Shelves().size());
        }
        for (const ProductData* product : ProductManager::Instance().GetProductsSorted()) {
            if (!product->IsUnlocked() || !IsSoldOnShelves(product->storageType)) continue;
            if (--room[product->storageType] < 0) {
                return FurnitureManager::Instance().GetFurnitureByType(product->storageType);
            }
        }
        return nullptr;
    }

    static const CupboardPlace* FreeCupboardPlace() {
        for (const CupboardPlace& place : kCupboardPlaces) {
            const auto standsThere = [&](const Ref<Cupboard>& cupboard) {
                const Vec3 gap = (cupboard->Object().Position() - place.at) * Vec3(1, 0, 1);
                return glm::length(gap) < kPlaceTaken;
            };
            if (std::ranges::none_of(Environment::Instance().store->Cupboards(), standsThere)) return &place;
        }
        return nullptr;
    }

    void SetUpCupboard(const FurnitureData& furniture, const CupboardPlace& place) {
        OrderBoxes(robot, {{&furniture, 1}});
        WaitForDeliveries(robot);
        PickUpBox(robot, FindBoxOf(furniture));
        robot.WalkTo(place.at - place.facing * kUnpackDistance);
        robot.LookAt(place.at + kUp);
        OpenBox(robot);
        session.Wait(kUnpackTime);
        session.WaitUntil("the cupboard out of its box",
                          [] { return FurnitureManager::Instance().GetSpawnedFurniture() != nullptr; });
        const Furniture& piece = *FurnitureManager::Instance().GetSpawnedFurniture();
        CarryFurnitureTo(robot, place.at, place.facing);
        TurnFurnitureRight(robot, place.quarterTurns);
        session.WaitUntil(
            fmt::format("room for a cupboard at ({}, {})", place.at.x, place.at.z), [&] { return piece.CanPlace(); },
            kPlacingPatience);
        SetFurnitureDown(robot);
    }

    // Now and then the store offers a bonus on sales, whatever the player is doing, and it stands in the way until it
    // is answered: the free one is taken, as a player would, and what was being done is done again from where it
    // stands.
    void Attempt(const std::function<void()>& action) {
        TakeOfferedBonus(robot);
        try {
            action();
        } catch (const Stuck&) {
            if (!IsBonusOffered()) throw;
            fmt::print(stderr, "career: the bonus offer stood in the way, and the player goes on after it\n");
            TakeOfferedBonus(robot);
            action();
        }
    }

    static bool TheCashierIsHired() { return StoreServicesManager::Instance().IsServiceActive(FindService("cashier")); }

    // She goes home at nightfall, and the player sees the last shoppers out.
    void LetTheCashierServe() {
        HurryToNight(robot);
        session.WaitUntil(
            "the cashier to go home", [] { return !TheCheckout().IsOccupiedByWorker(); }, kCashierLeaveTimeout);
        TakeCheckout(robot);
        ServeTheLastShoppers();
    }

    static bool CanSpend(float price) { return Dollars() - price >= kRestockReserve; }

    // The cheapest of those that the store's level allows.
    static const ProductLicenseData* NextLicence() {
        const ProductLicenseData* cheapest = nullptr;
        for (const ProductLicenseData* license : ProductManager::Instance().LicensedProducts) {
            if (license->IsUnlocked() || !license->HasRequiredStoreLevel()) continue;
            if (!cheapest || license->unitPrice < cheapest->unitPrice) cheapest = license;
        }
        return cheapest;
    }

    static const SectionData* NextSection() {
        for (const SectionData* section : Environment::Instance().store->AllSections) {
            if (!section->IsUnlocked()) return section;
        }
        return nullptr;
    }

    static const StableUpgradeData* NextStable() {
        for (const StableUpgradeData* upgrade : Environment::Instance().store->AllStableUpgrades) {
            if (!upgrade->IsUnlocked()) return upgrade;
        }
        return nullptr;
    }

    static bool CanBuyService(std::string_view id) {
        const StoreService& service = FindService(id);
        if (!service.HasRequiredStoreLevel() || !StoreServicesManager::Instance().CanRunService(service)) return false;
        if (service.PriceType == PriceType::Premium) return DataSaver::Instance().GetPremium() >= service.Price;
        return CanSpend(static_cast<float>(service.Price));
    }

    // One thing at a time, in the order that a player would want them, until nothing more is affordable.
    void BuyWhatIsAffordable(DayFigures& figures) {
        for (bool boughtOne = true; boughtOne;) {
            boughtOne = false;
            if (const FurnitureData* cupboard = CupboardWanted(); cupboard && CanSpend(cupboard->GetBoxPrice())) {
                if (const CupboardPlace* place = FreeCupboardPlace()) {
                    SetUpCupboard(*cupboard, *place);
                    figures.bought.push_back(fmt::format("cupboard {}", cupboard->productId));
                    boughtOne = true;
                    continue;
                }
            }
            if (const ProductLicenseData* license = NextLicence(); license && CanSpend(license->unitPrice)) {
                BuyLicense(robot, license->LicenseId());
                figures.bought.push_back(fmt::format("licence {}", license->LicenseId()));
                boughtOne = true;
                continue;
            }
            if (CanBuyService("workshop")) {
                BuyService(robot, "workshop");
                figures.bought.emplace_back("workshop");
                boughtOne = true;
                continue;
            }
            if (const StableUpgradeData* stable = NextStable();
                stable && stable->HasEnoughLevel() && stable->IsPrevUpgradeOwn() && CanSpend(stable->GetPrice())) {
                UpgradeStable(robot);
                figures.bought.push_back(fmt::format("stable {}", stable->id));
                boughtOne = true;
                continue;
            }
            if (const ProductData& vehicle = CheapestVehicle();
                vehicle.IsUnlocked() && !VehicleOnShow() &&
                CanSpend(vehicle.GetBoxPrice() + (HasVehicleSpot() ? 0 : VehicleSpotData().GetBoxPrice()))) {
                ShowAVehicle();
                boughtOne = true;
                continue;
            }
            if (const SectionData* section = NextSection();
                section && section->IsAvailable() && CanSpend(section->GetPrice())) {
                BuyNextSection(robot);
                figures.bought.push_back(fmt::format("section {}", section->sectionId));
                boughtOne = true;
                continue;
            }
            if (!TheCashierIsHired() && CanBuyService("cashier")) {
                HireCashier(robot, kCashierDays);
                figures.bought.emplace_back("cashier");
                boughtOne = true;
            }
        }
    }

    Robot& robot;
    Session& session;
    DayFigures* today = nullptr;
};

}  // namespace career

void PlayCareer(Session& session, int days, Json& report) {
    // The tutorial's days are the first of the career, and are reported as they end.
    Json& lessons = report["tutorial_days"] = Json::array();
    GameTimeManager& clock = GameTimeManager::Instance();
    GameTimeManager::DayEnd.Subscribe(clock, [&lessons] {
        const DataSaver& saver = DataSaver::Instance();
        const double dollars = std::round(double{saver.GetDollars()} * 100) / 100;
        fmt::print(stderr, "career: tutorial day {:>2}  ${:>9.2f}  level {:>2}\n", saver.GetDayNumber(), dollars,
                   saver.GetStoreLevel());
        lessons.push_back(
            {{"day", saver.GetDayNumber()}, {"dollars", dollars}, {"store_level", saver.GetStoreLevel()}});
    });
    PlayTutorial(session, /*restartEachStep=*/false, report);
    GameTimeManager::DayEnd.Unsubscribe(clock);
    Robot robot(session);
    career::CareerPlayer player(robot);
    Json& log = report["days"] = Json::array();
    for (int day = 1; day <= days; ++day) {
        const DataSaver& saver = DataSaver::Instance();
        career::DayFigures figures{
            .day = saver.GetDayNumber(), .startDollars = saver.GetDollars(), .startCheckouts = saver.GetCheckouts()};
        player.PlayDay(figures);
        const Json line = figures.ToJson();
        fmt::print(
            stderr,
            "career: day {:>2}  ${:>9.2f}  premium {:>3}  level {:>2}  checkouts {:>3}  profit {:>8.2f}  {}  {}\n",
            figures.day, line["dollars"].get<double>(), line["premium"].get<int>(), line["store_level"].get<int>(),
            line["checkouts"].get<int>(), line["profit"].get<double>(), fmt::join(figures.bought, ", "),
            fmt::join(figures.earned, ", "));
        log.push_back(line);
    }
}

}  // namespace tallowin
