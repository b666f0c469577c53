/*
 * Loads the shipped JSON into a Catalogue and checks both what it refuses and what it makes of the
 * names. The Catalogue asks a callback for each file by name, which lets ComplaintAbout swap in
 * one damaged document and leave the rest as shipped. The last test needs no files and checks how
 * Pack arranges cartons in a space.
 */
#include "game/catalogue/catalogue.h"

#include <nlohmann/json.hpp>

#include "game/catalogue/vehicle_product_data.h"
#include "platform/fatal_error.h"
#include "support/engine_test.h"

namespace tallowin {
namespace {

using CatalogueTest = EngineTest;

// The name travels with the data, so that a complaint can say which file it is about.
DataNode Shipped(std::string_view name) {
    return {LoadJsonAsset(ShippedAssets() / fmt::format("data/{}.json", name)), std::string(name)};
}

// The shipped data with one value replaced, or removed where `value` is null.
struct Damage {
    std::string file;
    std::string pointer;
    Json value;
    std::string complaint;
};

// Builds a catalogue from the shipped data with one damage applied and returns the error text. If
// nothing is refused it returns "accepted", which matches none of the expected complaints, so
// damage that goes unnoticed fails the test.
std::string ComplaintAbout(const Damage& damage) {
    Json document = LoadJsonAsset(ShippedAssets() / fmt::format("data/{}.json", damage.file));
    // A JSON Patch operation. "remove" ignores the value, so the null can stay in it.
    const Json change{
        {"op", damage.value.is_null() ? "remove" : "replace"}, {"path", damage.pointer}, {"value", damage.value}};
    // The pointer must exist in the shipped file, since neither operation can act on a missing
    // target. The patch is applied outside the try, so a wrong pointer ends in a JSON exception
    // and is not mistaken for a complaint.
    const DataNode damaged(document.patch(Json::array({change})), damage.file);
    try {
        // The file under test comes from the damaged copy and every other name is loaded as
        // shipped, so the complaint can stem only from the one change.
        const Catalogue catalogue([&](std::string_view name) { return name == damage.file ? damaged : Shipped(name); });
    } catch (const FatalError& error) {
        return error.what();
    }
    return "accepted";
}

TEST_F(CatalogueTest, RefusesBrokenDataWithItsFileAndField) {
    // The complaint names the place where the data stops fitting, which need not be the damaged
    // file. Taking product 3 out of its licence is reported for products[3], and removing a piece
    // of furniture for the product whose storage it served. Removing an array element moves the
    // later ones up, so without sections[1] the next section stands at index 1 with the wrong id.
    // The indexes and numbers depend on the shipped data and have to follow it when it changes.
    const std::vector<Damage> damages{
        {"products", "/products/1/id", 0, "products: products[1].id is used twice"},
        {"products", "/products/0/name", "NO_SUCH_KEY", "products: products[0].name has no English text"},
        {"products", "/products/0/unit_price", 0, "products: products[0].unit_price must be above zero"},
        {"products", "/products/0/market_price", 0.1, "products: products[0].market_price must be above the unit"},
        {"products", "/products/0/box", "barrel", "products: products[0].box is not a box"},
        {"products", "/products/0/box", "box_vehicle", "products: products[0].box must be a product box"},
        {"products", "/products/0/box_number", 0, "products: products[0].box_number must be from 1"},
        {"products", "/products/0/box_number", 60, "products: products[0].box_number is more than the box holds"},
        {"products", "/products/0/layout", "Heap", "products: products[0].layout is not a known name"},
        {"products", "/products/0/storage", "None", "products: products[0].storage must be a type that has shelves"},
        {"products", "/products/0/size/1", 0.5, "products: products[0].size is too large"},
        {"products", "/products/0/size/0", 0.05, "products: products[0].size is too small"},
        {"products", "/products/0/size/2", -0.1, "products: products[0].size must be above zero"},
        {"products", "/products/47/offers/good/1", 1, "products: products[47].offers.good must be two rising"},
        {"licenses", "/licenses/1/id", 0, "licenses: licenses[1].id is used twice"},
        {"licenses", "/licenses/1/products/2", 999, "licenses: licenses[1].products[2] is not a product"},
        {"licenses", "/licenses/1/products", Json::array(), "licenses: licenses[1].products must not be empty"},
        {"licenses", "/licenses/0/products/3", nullptr, "products: products[3].id is in no licence"},
        {"furniture", "/furniture/0/box_number", 2, "furniture: furniture[0].box_number must be 1"},
        {"furniture", "/furniture/1", nullptr, "products: products[12].storage has no furniture"},
        {"boxes", "/boxes/1/name", "box_small", "boxes: boxes[1].name is used twice"},
        {"layouts", "/layouts/Front_1", nullptr, "layouts: layouts.Front_1 is missing"},
        {"upgrades", "/sections/1", nullptr, "upgrades: sections[1].id must be 1"},
        {"upgrades", "/stable_levels/1/required_store_level", -1, "upgrades: stable_levels[1].required_store_level"},
        {"actions", "/actions/TALK", nullptr, "actions: actions.TALK is missing"},
    };
    // Compares only the beginning, so a message may go on with details. A mismatch does not stop
    // the loop, and the remaining damages are still tried.
    for (const Damage& damage : damages) EXPECT_THAT(ComplaintAbout(damage), testing::StartsWith(damage.complaint));
}

TEST_F(CatalogueTest, NamesInTheFilesReachTheRightTypes) {
    const Catalogue catalogue(Shipped);

    EXPECT_EQ(catalogue.Action(ActionType::ROTATE_RIGHT).actionName, "ACTION_ROTATE_RIGHT");
    EXPECT_EQ(catalogue.Action(ActionType::PUT_OFF).actionName, "ACTION_PUT_OFF");
    // The entry carries its own type too, so a table filled in the wrong order would show here.
    EXPECT_EQ(catalogue.Action(ActionType::PUT_OFF).actionType, ActionType::PUT_OFF);
    // The three numbers in the name become the counts, and the ending turns the last field on.
    EXPECT_EQ(catalogue.Layout(ShelfPlacingType::Front_7x1x1_Rotated), (Arrangement{7, 1, 1, true}));
    EXPECT_EQ(catalogue.Layout(ShelfPlacingType::Front_2x1x1), (Arrangement{2, 1, 1, false}));
    EXPECT_EQ(catalogue.Furniture().at(2).storageType, StorageType::Vehicles);

    // The last licence is expected to hold vehicles and nothing else. The list gives general
    // products, so the cast is checked before the pointer is used.
    for (const GeneralProduct* product : catalogue.Licenses().back().licensedProducts) {
        const auto* vehicle = dynamic_cast<const VehicleProductData*>(product);
        ASSERT_NE(vehicle, nullptr);
        // A bad offer can go below what the vehicle cost, while even the lowest normal offer lies
        // above it.
        EXPECT_LT(vehicle->GetMinMaxForOfferType(OfferTypes::Bad).min, vehicle->unitPrice);
        EXPECT_GT(vehicle->GetMinMaxForOfferType(OfferTypes::Normal).min, vehicle->unitPrice);
    }
}

TEST(ArrangementTest, PacksLowAndTurnsOrStacksOnlyWhenItMust) {
    const Vec3 carton{0.2f, 0.1f, 0.1f};
    // Three cartons fit across and two deep, so six stand in one layer without turning.
    EXPECT_EQ(Pack(6, carton, {0.6f, 0.3f, 0.2f}), (Arrangement{3, 2, 1, false}));
    // Unturned, one fits across and two deep, so three would need a second layer. Turned, three
    // stand side by side, which shows that turning is preferred to stacking.
    EXPECT_EQ(Pack(3, carton, {0.3f, 0.3f, 0.2f}), (Arrangement{3, 1, 1, true}));
    // One layer holds four either way, so seven need two. Turning would gain nothing, and the
    // cartons stay as they are.
    EXPECT_EQ(Pack(7, carton, {0.4f, 0.2f, 0.2f}), (Arrangement{2, 2, 2, false}));
    // Two across, two deep and two high make eight at most, so a ninth has no place and there is
    // no arrangement.
    EXPECT_EQ(Pack(9, carton, {0.4f, 0.2f, 0.2f}), std::nullopt);
}

}  // namespace
}  // namespace tallowin
