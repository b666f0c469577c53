// The workshop, from its purchase to a repair's pay, with a quit in between.
#include <nlohmann/json.hpp>

#include "game/catalogue/license_data.h"
#include "game/catalogue/product_data.h"
#include "game/catalogue/product_manager.h"
#include "game/checkout/payment_rules.h"
#include "game/core/environment.h"
#include "game/save/data_saver.h"
#include "game/services/store_service.h"
#include "game/store/boxes/cardbox_general.h"
#include "game/workshop/job_client.h"
#include "game/workshop/jobs_manager.h"
#include "playtest/box_handling.h"
#include "playtest/first_run.h"
#include "playtest/prepared_save.h"
#include "playtest/scenarios.h"
#include "playtest/service_skills.h"
#include "playtest/workshop_skills.h"

namespace tallowin {
namespace {

// Longer than the longest repair.
constexpr double kAwayDuringRepair = 7 * 60;
// Has to cover the price of the workshop, since the player buys it before any job has paid.
constexpr float kDollarsForWorkshop = 1500;
const Vec3 kFirstPartsBox{-1.6f, 0.2f, -0.6f};
const Vec3 kPartsBoxSpacing{0.8f, 0, 0};
constexpr int kBoxesInARow = 4;
const Vec3 kPartsRowSpacing{0, 0, 0.8f};
constexpr double kReturnTimeout = 5;

// An open store with nothing on its shelves, so nobody but job clients comes, and a box of each part that a job can
// want.
void RestartReadyForWorkshop(Robot& robot) {
    PreparedSave save;
    save.dollars = kDollarsForWorkshop;
    save.storeOpen = true;
    // Taken from the service itself, so the workshop stays within reach if its required level
    // changes.
    save.SetStoreLevel(FindService("workshop").RequiredStoreLevel);
    for (ShelfDatabox& cupboard : save.cupboards) cupboard.Products.clear();

    int placed = 0;
    const Vec3 bay = Robot::Place("delivery_bay").Position();
    for (const ProductLicenseData* license : ProductManager::Instance().LicensedProducts) {
        // Parts under a licence that the save lacks are left out.
        if (std::ranges::count(save.licenses, license->LicenseId()) == 0) continue;
        for (const GeneralProduct* part : license->licensedProducts) {
            // Fills rows of four. The sixth box has `placed` at 5, which gives row 1 and column 1,
            // so it lies at (-0.8, 0.2, 0.2) from the bay.
            const int row = placed / kBoxesInARow;
            const Vec3 place = bay + kFirstPartsBox + kPartsBoxSpacing * static_cast<float>(placed % kBoxesInARow) +
                               kPartsRowSpacing * static_cast<float>(row);
            save.AddBox(dynamic_cast<const ProductData&>(*part), place);
            ++placed;
        }
    }
    StartFrom(robot.GetSession(), save);
    GetIntoGame(robot);
}

// Boxes without a product and empty boxes are passed over, because DeliverBox needs both a product
// and units to count. The first match is taken.
CardboxGeneral& BoxOtherThan(int productId) {
    for (CardboxGeneral* box : Environment::Instance().GetAllCardboxes()) {
        if (box->GetProductData() && box->GetProductData()->productId != productId && box->HasProducts()) return *box;
    }
    throw Stuck(fmt::format("a box of anything but product {}", productId));
}

// Adds up the units over all boxes, so it does not matter which box they are in: 12 in one and 5
// in another give 17, and no box at all gives 0. Products are told apart by address, so pass the
// catalogue's own object and not a copy.
int UnitsInBoxes(const GeneralProduct& product) {
    int units = 0;
    for (const CardboxGeneral* box : Environment::Instance().GetAllCardboxes())
        units += box->GetProductData() == &product ? box->GetProductsNumber() : 0;
    return units;
}

// Throws it, and waits for what is left of it to come back.
void DeliverBox(Robot& robot, CardboxGeneral& box, bool atMechanic, int unitsBack) {
    // Kept from before the throw, since the box may no longer exist when the units are counted.
    const GeneralProduct& product = *box.GetProductData();
    PickUpBox(robot, box);
    if (atMechanic) {
        ThrowBoxAtMechanic(robot);
    } else {
        ThrowBoxIntoPartsHatch(robot);
    }
    // Counts units and does not watch the box, as that may be gone for good. Both throws return
    // only after the box has been taken. Without that, the wait after a wrong part would pass at
    // once, because the count it wants is the count from before the throw.
    robot.GetSession().WaitUntil(
        "what is left of the box to come back", [&] { return UnitsInBoxes(product) == unitsBack; }, kReturnTimeout);
}

// The manager keeps ownership, so the pointer is good only while the job stays in its list. Null
// means that no active job has this id.
ActiveJobDatabox* FindJob(int id) {
    for (const std::shared_ptr<ActiveJobDatabox>& job : JobsManager::Instance().ActiveJobs()) {
        if (job->Id == id) return job.get();
    }
    return nullptr;
}

}  // namespace

void PlayWorkshop(Session& session, Json& report) {
    Robot robot(session);
    GetIntoGame(robot);
    // A session that finds a save plays on from it. Such a save must have no active or completed
    // jobs, because the last check wants an empty list and a count of exactly one.
    if (!session.FoundSave()) RestartReadyForWorkshop(robot);
    BuyService(robot, "workshop");

    const JobClient& offering = WaitForJobOffer(robot);
    TalkToJobClient(robot, offering, "job_accept");
    const ActiveJobDatabox& accepted = AcceptJobOffer(robot, offering);
    // Copied out, because `accepted` belongs to this run and must not be used after the restart.
    // The id is what finds the job again.
    const int jobId = accepted.Id;
    const int partId = accepted.RequiredProductId;
    report["accepted_price"] = accepted.AcceptedPrice;
    report["part"] = partId;

    // The mechanic hands a part that no job wants back whole.
    CardboxGeneral& wrong = BoxOtherThan(partId);
    // The units are counted before the call begins, so this is the number from before the throw.
    DeliverBox(robot, wrong, /*atMechanic=*/true, UnitsInBoxes(*wrong.GetProductData()));
    if (accepted.Status != JobStatus::IncompleteProducts) throw Stuck("the wrong part to be refused");

    const GeneralProduct& part = *ProductManager::Instance().GetProductData(partId);
    // The job keeps one unit: with 12 in the boxes, 11 have to come back.
    DeliverBox(robot, FindBoxOf(part), /*atMechanic=*/false, UnitsInBoxes(part) - 1);
    session.WaitUntil("the repair to start", [&] { return accepted.Status == JobStatus::WaitingForComplete; });
    report["repair_seconds"] = static_cast<int>(accepted.Timer);

    // Off for lunch while the repair runs.
    session.Restart(kAwayDuringRepair);
    GetIntoGame(robot);
    const ActiveJobDatabox* job = FindJob(jobId);
    if (!job || job->Status != JobStatus::Complete) throw Stuck("the repair to be done on return");

    // The save system is made anew with every start.
    const DataSaver& saver = DataSaver::Instance();
    // Read before the claim, because the client gives up the job once it is paid and `job` should
    // not be used after that.
    const float income = job->GetIncome(/*upgraded=*/false);
    const float before = saver.GetDollars();
    // The client is matched by the job's address, so this has to be the object found after the
    // restart.
    const JobClient& client = WaitForJobClient(robot, *job);
    TalkToJobClient(robot, client, "job_claim");
    ClaimJob(robot, client);
    report["paid"] = saver.GetDollars() - before;
    report["jobs_completed"] = saver.GetCompletedJobsCount();
    // Rounded on both sides, since a difference of two floats is seldom exact: 1620.35 less 1500
    // need not equal 120.35 to the last bit.
    if (RoundToCents(saver.GetDollars() - before) != RoundToCents(income)) {
        throw Stuck(fmt::format("the job to pay ${:.2f}", income));
    }

    // Once paid, it stays paid.
    session.Restart();
    GetIntoGame(robot);
    const DataSaver& restarted = DataSaver::Instance();
    if (!JobsManager::Instance().ActiveJobs().empty() || restarted.GetCompletedJobsCount() != 1) {
        throw Stuck("the paid job to be gone for good");
    }
    // Measured from the same `before` as `paid`, so the two figures agree when the payment has
    // survived the restart.
    report["paid_after_restart"] = restarted.GetDollars() - before;
}

}  // namespace tallowin
