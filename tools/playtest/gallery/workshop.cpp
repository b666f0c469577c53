// The workshop at work: vehicles on the lifts, clients at every stage of their jobs, the mechanic, and each job screen.
#include "game/catalogue/product_manager.h"
#include "game/clients/client_manager.h"
#include "game/store/boxes/cardbox_general.h"
#include "game/workshop/job_client.h"
#include "game/workshop/jobs_manager.h"
#include "playtest/box_handling.h"
#include "playtest/first_run.h"
#include "playtest/gallery/features.h"
#include "playtest/prepared_save.h"
#include "playtest/prepared_saves.h"
#include "playtest/workshop_skills.h"

namespace tallowin {
namespace {

const Sight kWorkshopSights[] = {
    {"clients_waiting", "waiting_point_2", {-2.5f, 0, -6}, {0, 1.4f, 0}},
    {"lifts", "lift_point_2", {-1.5f, 0, -5}, {0, 1, 0}},
    {"mechanic", "mechanic", {0.6f, 0, -2.4f}, {0, 1.3f, 0}},
    {"parts_hatch", "parts_hatch_trigger", {-1, 0, -3.5f}, {0, 0.4f, 0}},
};
const Vec3 kPartsBoxPlace{-1, 0.2f, 0};

// Looks only through the active jobs, so an id that isn't among them ends in Stuck at once,
// without waiting for a client.
const JobClient& ClientAt(Robot& robot, int jobId) {
    for (const auto& job : JobsManager::Instance().ActiveJobs()) {
        if (job->Id == jobId) return WaitForJobClient(robot, *job);
    }
    throw Stuck(fmt::format("job {}", jobId));
}

// Leaves the job's screen open after the picture. The callers close it with CloseJobDetails before
// they turn to the next client.
void ShootJobScreen(Photographer& photographer, int jobId, std::string_view button, std::string_view name) {
    TalkToJobClient(photographer.robot, ClientAt(photographer.robot, jobId), button);
    photographer.Shoot(name);
}

}  // namespace

void ShootWorkshop(Photographer& photographer) {
    Robot& robot = photographer.robot;
    GetIntoGame(robot);
    PreparedSave save;
    save.storeOpen = true;
    AddWorkshopJobs(save);
    // The bay's position is read from the game that is already running, and the box is put 1 m to
    // the side of it and 0.2 m up. This is why the game is entered before the save is built, and
    // again once it has been loaded.
    save.AddBox(*ProductManager::Instance().GetProductData(0),
                Robot::Place("delivery_bay").Position() + kPartsBoxPlace);
    StartFrom(photographer.session, save);
    GetIntoGame(robot);
    // Waits for the client of each active job in turn, so that none is still on the way when the
    // overall sights are shot.
    for (const auto& job : JobsManager::Instance().ActiveJobs()) WaitForJobClient(robot, *job);
    for (const Sight& sight : kWorkshopSights) photographer.Shoot(sight);

    ShootJobScreen(photographer, 0, "job_details_ok", "details_waiting_for_part");
    CloseJobDetails(robot);

    ShootJobScreen(photographer, 3, "job_speed_up_video", "details_repairing");
    CloseJobDetails(robot);
    // The same client is kept through the claim, the raise and ClaimJob, so the job isn't looked
    // up again halfway.
    const JobClient& done = ClientAt(robot, 2);
    TalkToJobClient(robot, done, "job_claim");
    photographer.Shoot("claim");
    robot.Press("job_raise");
    photographer.Shoot("claim_raised");
    ClaimJob(robot, done);

    // Finds the box by its product, which must be the one that the save put in the bay above. Job
    // 0 was shot before this and is shot again after the throw, to show its details on both sides
    // of the delivery.
    PickUpBox(robot, FindBoxOf(*ProductManager::Instance().GetProductData(0)));
    ThrowBoxIntoPartsHatch(robot);
    photographer.Shoot("hatch_thanks");
    ShootJobScreen(photographer, 0, "job_details_ok", "details_after_part");
    CloseJobDetails(robot);

    const JobClient& offering = WaitForJobOffer(robot);
    TalkToJobClient(robot, offering, "job_accept");
    photographer.Shoot("negotiation");
    AcceptJobOffer(robot, offering);
    photographer.Shoot("offer_accepted");
}

}  // namespace tallowin
