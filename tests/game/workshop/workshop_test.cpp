/*
 * Follows repair jobs from the price that is haggled to the pay that is claimed. Three plain tests
 * pin down the prices, the job record and the countdown; the rest run in the game. There the jobs
 * manager holds the active jobs, a delivered box gives a part to one of them, and the repair timer
 * then runs until the job is complete. Clients, vehicles and lifts hang on these records, so
 * several tests restart or load a prepared save and compare what comes back. Many tests make jobs
 * directly, and must then call CallClients before asking for a job's client.
 */
#include <nlohmann/json.hpp>

#include <set>
#include <stdexcept>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/random.h"
#include "engine/text/world_label.h"
#include "game/catalogue/license_data.h"
#include "game/catalogue/product_data.h"
#include "game/catalogue/product_manager.h"
#include "game/clients/client_cloud.h"
#include "game/clients/client_manager.h"
#include "game/clients/negotiations_client.h"
#include "game/clients/store_client.h"
#include "game/core/game_manager.h"
#include "game/core/game_time_manager.h"
#include "game/core/helpers/info_3d_object.h"
#include "game/core/localization_manager.h"
#include "game/core/rewarded_type.h"
#include "game/hud/main_ui_manager.h"
#include "game/hud/price_negotiation_screen.h"
#include "game/store/boxes/cardbox.h"
#include "game/workshop/job_client.h"
#include "game/workshop/job_screens.h"
#include "game/workshop/job_vehicle.h"
#include "game/workshop/jobs_manager.h"
#include "game/workshop/part_delivery.h"
#include "game/workshop/workshop_manager.h"
#include "playtest/passing_time.h"
#include "playtest/prepared_save.h"
#include "playtest/prepared_saves.h"
#include "playtest/scenarios.h"
#include "playtest/workshop_skills.h"
#include "support/goods_test.h"

namespace tallowin {
namespace {

// With a market price of 5 and a margin of 1 the lowest job price is 10 at each difficulty, and
// the highest is 2, 4 or 6 times that. Gems start halfway between the two: for Medium (10 + 40) /
// 2 = 25.
TEST(JobPrices, GoFromTheTopPriceToTwiceItAndCostGemsAboveHalfway) {
    ProductData part;
    part.marketPrice = 5;
    part.marketMargin = 1;
    const struct {
        JobDifficulty difficulty;
        float min, premiumStart, max;
    } cases[] = {
        {JobDifficulty::Easy, 10, 15, 20}, {JobDifficulty::Medium, 10, 25, 40}, {JobDifficulty::Hard, 10, 35, 60}};
    for (const auto& [difficulty, min, premiumStart, max] : cases) {
        EXPECT_EQ(JobsManager::GetMinJobPriceForProduct(part), min);
        EXPECT_EQ(JobsManager::GetJobPricePremiumStart(part, difficulty), premiumStart);
        EXPECT_EQ(JobsManager::GetMaxJobPriceForProduct(part, difficulty), max);
    }
    // 3 is the first value past the three difficulties; it has to throw rather than give some
    // margin.
    EXPECT_THROW(JobsManager::GetMaxMarginPerDifficulty(static_cast<JobDifficulty>(3)), std::out_of_range);

    // The arguments after the price are the lowest price, the start of the gems and the highest
    // price. 15 itself is still free. Above it the results fit the excess rounded with halves
    // going to the even number: 17.5 gives 2.5 and so 2, while 18.5 gives 3.5 and so 4.
    const std::pair<float, int> premiums[] = {{12.5f, 0}, {15, 0}, {17.5f, 2}, {18.5f, 4}, {20, 5}};
    for (const auto& [price, gems] : premiums) EXPECT_EQ(NegotiationPremiumCost(price, 10, 15, 20), gems) << price;
}

TEST(JobRecord, ARepairStartsWithItsPartAndEndsOnceAtMinusOne) {
    const Random random(1);
    ActiveJobDatabox job{.RequiredProductCount = 1, .AcceptedPrice = 20};
    const Lifetime listener;
    int changes = 0;
    // The event is static and hears the status changes of any job, not just this one.
    ActiveJobDatabox::StatusChanged.Subscribe(listener, [&](ActiveJobDatabox&) { ++changes; });

    // Time that passes before the part is there does not count towards the repair.
    job.RegisterTimePassed(10);
    EXPECT_EQ(job.Status, JobStatus::IncompleteProducts);
    job.IncreaseOwnedProductCount(1);
    EXPECT_EQ(job.Status, JobStatus::WaitingForComplete);
    // The length of a repair varies, so only its bounds are checked: two to six minutes, in
    // seconds.
    EXPECT_GE(job.Timer, 120);
    EXPECT_LE(job.Timer, 360);

    job.RegisterTimePassed(1e9f);
    EXPECT_EQ(job.Status, JobStatus::Complete);
    EXPECT_EQ(job.Timer, -1);
    // Neither more time nor another part touches a finished job. That leaves two changes in all:
    // the repair begun and the repair done.
    job.RegisterTimePassed(1);
    job.IncreaseOwnedProductCount(1);
    EXPECT_EQ(changes, 2);

    EXPECT_FLOAT_EQ(job.GetIncome(false), 20);
    // The raised offer adds a tenth: 20 becomes 22.
    EXPECT_FLOAT_EQ(job.GetIncome(true), 22);
}

TEST(JobCountdown, ShowsMinutesAndWholeSecondsAndOneGemForEachHalfMinuteBegun) {
    // Fractions of a second are cut off, and the -1 of a finished job shows as zero. Hours are
    // dropped: 3675 seconds are an hour and 75 seconds, shown as 01:15.
    const std::pair<float, std::string_view> times[] = {
        {75, "01:15"}, {299.9f, "04:59"}, {-1, "00:00"}, {3675, "01:15"}};
    for (const auto& [seconds, text] : times) EXPECT_EQ(FormatJobCountdown(seconds), text) << seconds;
    // Whole half minutes plus one: 299 holds nine of them, so 10 gems, and exactly 30 already
    // costs 2.
    const std::pair<float, int> gems[] = {{299, 10}, {30, 2}, {29, 1}};
    for (const auto& [seconds, price] : gems) EXPECT_EQ(JobSpeedUpPremium(seconds), price) << seconds;
}

TEST_F(NewGameTest, TheWorkshopScenarioPlaysThrough) {
    Json report;
    PlayWorkshop(session, report);
    EXPECT_EQ(report["jobs_completed"], 1);
    // The pay must neither be lost nor paid twice by the restart after the claim.
    EXPECT_EQ(report["paid"], report["paid_after_restart"]);
    EXPECT_GT(report["paid"].get<float>(), 0);
}

class WorkshopTest : public GoodsTest {
protected:
    static JobsManager& Jobs() { return JobsManager::Instance(); }
    static DataSaver& Saver() { return DataSaver::Instance(); }
    static const std::vector<std::shared_ptr<ActiveJobDatabox>>& Active() { return Jobs().ActiveJobs(); }

    // Gives each job the current number of jobs as its client's look, so jobs made in a row
    // differ. The result is null when the workshop is full.
    static std::shared_ptr<ActiveJobDatabox> NewJob(int part, float price = 20) {
        return Jobs().AddNewJob(part, price, /*npcIndex=*/static_cast<int>(Active().size()));
    }
    // Units may be 0 for an empty box. The cast is to a reference, so it throws if the product's
    // prefab makes another kind of box.
    static Cardbox& BoxOf(int product, int units) {
        return dynamic_cast<Cardbox&>(
            Environment::Instance().SpawnCardbox(*Product(product).cardboxPrefab, Product(product), units));
    }
    static WorkshopDoor& Hatch() { return Robot::Place("parts_hatch_trigger").Get<WorkshopDoor>(); }
    // As the box's collider meets the hatch's.
    static Collider& Side(Cardbox& box) { return *box.Object().FindInChildren<Collider>(); }

    // Jobs made here come without their clients, as saved ones do.
    static void CallClients() { ClientManager::Instance().SpawnActiveJobsWaitingClients(Active()); }

    // Waits for the client to turn up, then returns it. Clients are matched by the job object
    // itself and not by its Id, so after a restart the job has to be taken from Active() again; a
    // pointer from before would match nobody.
    JobClient& ClientOf(const std::shared_ptr<ActiveJobDatabox>& job) {
        const std::vector<Ref<JobClient>>& waiting = ClientManager::Instance().WaitingJobClients();
        const auto tracks = [&](const Ref<JobClient>& client) { return client->GetJobData() == job; };
        session.WaitUntil("the job's client", [&] { return std::ranges::any_of(waiting, tracks); });
        return **std::ranges::find_if(waiting, tracks);
    }
};

TEST_F(WorkshopTest, EachBoxCreditsOnePartToTheOldestJobThatWaitsForIt) {
    const auto first = NewJob(kOats);
    const auto second = NewJob(kOats);
    int left = 0;
    // One box serves one job even if it holds enough for both: of 5 units the first job gets one
    // and 4 are left, while the second job waits for the next box.
    EXPECT_TRUE(Jobs().TryAddPartsFromCardbox(BoxOf(kOats, 5), left));
    EXPECT_EQ(left, 4);
    EXPECT_EQ(first->Status, JobStatus::WaitingForComplete);
    EXPECT_EQ(second->Status, JobStatus::IncompleteProducts);
    EXPECT_TRUE(Jobs().TryAddPartsFromCardbox(BoxOf(kOats, 1), left));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(second->Status, JobStatus::WaitingForComplete);

    // No job waits for oats any more, none wants beans, and an empty box has nothing to give.
    // Refused boxes leave the count of leftovers at 0.
    EXPECT_FALSE(Jobs().TryAddPartsFromCardbox(BoxOf(kOats, 3), left));
    EXPECT_FALSE(Jobs().TryAddPartsFromCardbox(BoxOf(kBeans, 3), left));
    EXPECT_FALSE(Jobs().TryAddPartsFromCardbox(BoxOf(kBeans, 0), left));
    EXPECT_EQ(left, 0);
}

TEST_F(WorkshopTest, TheHatchSendsBackWhatIsLeftAndTakesABoxOnlyOnce) {
    const auto job = NewJob(kOats);
    Collider& parts = Side(BoxOf(kOats, 3));
    Hatch().OnTriggerEnter(parts);
    // The same box touches the hatch again before it has gone. It must not be counted twice: one
    // part is credited and 3 - 1 = 2 units come back.
    Hatch().OnTriggerEnter(parts);
    EXPECT_EQ(job->OwnedProductCount, 1);
    EXPECT_EQ(Boxed(Product(kOats)), 2);

    // No job needs oats now, so this box comes back whole and makes 2 + 4 = 6 units.
    Hatch().OnTriggerEnter(Side(BoxOf(kOats, 4)));
    EXPECT_EQ(Boxed(Product(kOats)), 6);
    Hatch().OnTriggerEnter(Side(BoxOf(kBeans, 0)));
    EXPECT_EQ(Boxed(Product(kBeans)), 0);
    session.Wait(0.5);
    // Two boxes remain, with 2 and 4 oats; the empty one was taken without any return.
    EXPECT_EQ(Boxes().size(), 2u);

    // The box that has gone is neither in the file nor in the world after a crash.
    Saver().SaveData();
    KillAndRestart();
    EXPECT_EQ(Boxed(Product(kOats)), 6);
    ASSERT_EQ(Active().size(), 1u);
    EXPECT_EQ(Active()[0]->OwnedProductCount, 1);
}

TEST_F(WorkshopTest, TheMechanicTakesOneBoxAtATimeAndSaysHowItWent) {
    const auto job = NewJob(kOats);
    NpcMechanic& mechanic = Robot::Place("mechanic_trigger").Get<NpcMechanic>();
    // Reads the newest speech bubble, or gives an empty text if the mechanic has said nothing.
    const auto said = [&] {
        const std::vector<Info3dObject*> bubbles = mechanic.storeClient->InfoPos->FindAllInChildren<Info3dObject>();
        return bubbles.empty() ? std::string() : bubbles.back()->label->GetText();
    };
    session.Wait(0.5);
    Cardbox& parts = BoxOf(kOats, 3);
    Cardbox& close = BoxOf(kBeans, 2);
    mechanic.OnTriggerEnter(Side(parts));
    // Touches right after the first box, within the mechanic's short pause, so it is ignored and
    // stays in the world.
    mechanic.OnTriggerEnter(Side(close));
    EXPECT_EQ(job->OwnedProductCount, 1);
    EXPECT_EQ(Boxed(Product(kOats)), 2);
    EXPECT_EQ(said(), LocalizationManager::GetLocalizedString("WORKSHOP_INFO_GOOD"));
    // Too close behind the first: it flies on.
    EXPECT_TRUE(close.IsInWorld());

    session.Wait(0.3);
    // After 0.3 seconds the same box is taken. No job wants beans, so both units come back in a
    // box and the mechanic says that the parts are wrong.
    mechanic.OnTriggerEnter(Side(close));
    EXPECT_FALSE(close.IsInWorld());
    EXPECT_EQ(Boxed(Product(kBeans)), 2);
    EXPECT_EQ(said(), LocalizationManager::GetLocalizedString("WORKSHOP_INFO_WRONG_PARTS"));
}

TEST_F(WorkshopTest, TheHatchsTrialFlagsTakeEveryBoxAndSendBackAtLeastOne) {
    // With this flag a box that no job needs is taken as well: the 3 beans come back and the hatch
    // still shows its good message.
    Hatch().acceptAllCardbox = true;
    // With this flag the returned box is not left empty. The job uses up the single unit, 1 - 1 =
    // 0, yet 1 comes back.
    Hatch().atLeastOneProductInRemainCardbox = true;
    NewJob(kOats);
    Hatch().OnTriggerEnter(Side(BoxOf(kOats, 1)));
    Hatch().OnTriggerEnter(Side(BoxOf(kBeans, 3)));
    EXPECT_EQ(Boxed(Product(kOats)), 1);
    EXPECT_EQ(Boxed(Product(kBeans)), 3);
    EXPECT_EQ(Hatch().infoText->GetKey(), "WORKSHOP_INFO_GOOD");
}

TEST_F(WorkshopTest, TheDetailsCloseWhenAnyRepairIsDoneAndAVideoFinishesTheirs) {
    const auto shown = NewJob(kOats);
    const auto other = NewJob(kOats);
    int left = 0;
    Jobs().TryAddPartsFromCardbox(BoxOf(kOats, 2), left);
    Jobs().TryAddPartsFromCardbox(BoxOf(kOats, 2), left);
    CallClients();
    JobDetailsScreen& details = *GameManager::Instance().mainUIManager->JobDetailsScreen;
    details.Show();
    details.SetContext(ClientOf(shown));
    // Finishes the job that is not on the screen. The details close all the same, and the job they
    // showed goes on with its repair.
    Jobs().SpeedUpActiveJob(*other);
    EXPECT_FALSE(details.IsVisible());
    EXPECT_EQ(shown->Status, JobStatus::WaitingForComplete);

    details.Show();
    details.SetContext(ClientOf(shown));
    // Set by hand, because the length of a repair varies. The video button appears below three
    // minutes: hidden at 180, shown at 179.9.
    shown->Timer = 180;
    details.RenderTimer(shown->Timer);
    EXPECT_FALSE(details.adSpeedUpButton->IsActiveSelf());
    details.RenderTimer(179.9f);
    EXPECT_TRUE(details.adSpeedUpButton->IsActiveSelf());
    // The reward names no job, so it goes to the one whose details are open.
    GameManager::Instance().OnRewardedSuccess(RewardedType::SPEED_UP_JOB, 0);
    EXPECT_EQ(shown->Status, JobStatus::Complete);
    EXPECT_FALSE(details.IsVisible());
}

TEST_F(WorkshopTest, NoJobIsTakenOnWithoutALiftAndIdsFillTheGaps) {
    for (int job = 0; job < Jobs().MaxJobsCount; ++job) ASSERT_TRUE(NewJob(kBeans));
    EXPECT_FALSE(Jobs().HasRoomForJob());
    EXPECT_EQ(NewJob(kBeans), nullptr);

    // A copy of the pointer, not a reference into the list: it keeps the record alive after the
    // job has left, so the second claim below is made for the same job.
    const auto second = Active()[1];
    second->Status = JobStatus::Complete;
    Jobs().RegisterCompletedAndClaimedJob(second, false);
    // Claiming again must not count the job twice.
    Jobs().RegisterCompletedAndClaimedJob(second, false);
    EXPECT_EQ(Saver().GetCompletedJobsCount(), 1);
    // Ids start at 0, so the second job had 1. That number is free again and is given out before a
    // higher one.
    EXPECT_EQ(NewJob(kBeans)->Id, 1);
}

TEST_F(WorkshopTest, FiveJobsComeBackWithTheirClientsVehiclesAndTimersAfterANightAndARestart) {
    for (int job = 0; job < 5; ++job) NewJob(job < 3 ? kOats : kBeans, 20 + static_cast<float>(job));
    int left = 0;
    Jobs().TryAddPartsFromCardbox(BoxOf(kOats, 1), left);
    // The first job is now complete, so the restart has a finished, a running and an unstarted
    // repair to bring back.
    Jobs().SpeedUpActiveJob(*Active()[0]);
    CallClients();
    std::vector<int> looks;
    // Kept in the order of the jobs; the comparisons after the night and the restart go by the
    // same index.
    for (const auto& job : Active()) looks.push_back(ClientOf(job).storeClient->NpcIndex);

    HurryToNight(robot);
    session.WaitUntil("the job clients to go home",
                      [] { return ClientManager::Instance().WaitingJobClients().empty(); });
    EndTheDay(robot);
    for (std::size_t index = 0; index < Active().size(); ++index) {
        EXPECT_EQ(ClientOf(Active()[index]).storeClient->NpcIndex, looks[index]);
    }
    // Given after the night, this part starts the second job's repair, which is still running when
    // the game restarts.
    Jobs().TryAddPartsFromCardbox(BoxOf(kOats, 1), left);
    // Reads the colour really on the vehicle's body, to show that the saved colour index is also
    // applied.
    const auto paint = [](const ActiveJobDatabox& job) {
        const JobVehicle& vehicle = *job.JobVehicleData->Vehicle;
        return vehicle.bodyRenderer->Materials().at(vehicle.bodyMaterialIndex)->color;
    };
    struct Kept {
        JobStatus status;
        float timer;
        int lift, vehicle, colour;
        Color paint;
    };
    // Copies plain values, because the restart builds new job records.
    std::vector<Kept> before;
    for (const auto& job : Active()) {
        before.push_back({job->Status, job->Timer, job->JobVehiclePointIndex, job->JobVehicleIndex,
                          job->JobVehicleColorIndex, paint(*job)});
    }
    Restart();

    ASSERT_EQ(Active().size(), 5u);
    EXPECT_EQ(Active()[0]->Status, JobStatus::Complete);
    EXPECT_EQ(Active()[1]->Status, JobStatus::WaitingForComplete);
    std::set<int> lifts;
    for (std::size_t index = 0; index < Active().size(); ++index) {
        const auto& job = Active()[index];
        const Kept& kept = before[index];
        EXPECT_FLOAT_EQ(job->AcceptedPrice, 20 + static_cast<float>(index));
        EXPECT_EQ(job->Status, kept.status) << index;
        // The tolerance of one second allows for the time that runs on around the restart and
        // during the checks.
        EXPECT_NEAR(job->Timer, kept.timer, 1) << index;
        ASSERT_TRUE(job->JobVehicleData && job->JobVehicleData->Vehicle) << index;
        EXPECT_EQ(job->JobVehiclePointIndex, kept.lift) << index;
        EXPECT_EQ(job->JobVehicleIndex, kept.vehicle) << index;
        EXPECT_EQ(job->JobVehicleColorIndex, kept.colour) << index;
        EXPECT_EQ(paint(*job), kept.paint) << index;
        EXPECT_EQ(job->JobVehicleData->Point, WorkshopManager::Instance().jobVehiclePoints[kept.lift]) << index;
        lifts.insert(job->JobVehiclePointIndex);
        EXPECT_EQ(ClientOf(job).storeClient->NpcIndex, looks[index]);
    }
    // Five jobs on five different lifts: no two vehicles share a place.
    EXPECT_EQ(lifts.size(), 5u);
    // The lift of the car under repair has its arm raised above that of the car still waiting for
    // its part.
    EXPECT_GT(Active()[1]->JobVehicleData->Point->arm->LocalPosition().y,
              Active()[2]->JobVehicleData->Point->arm->LocalPosition().y);
}

TEST_F(WorkshopTest, AClientSentOutKeepsThePartsCloudAndDropsTheCountdown) {
    const auto waiting = NewJob(kOats);
    const auto repairing = NewJob(kBeans);
    int left = 0;
    Jobs().TryAddPartsFromCardbox(BoxOf(kBeans, 1), left);
    CallClients();
    JobClient& forPart = ClientOf(waiting);
    JobClient& forRepair = ClientOf(repairing);
    // Looks in the client's children each time it is called, since the cloud and the countdown
    // come and go.
    const auto hasCloud = [](JobClient& client) {
        return client.storeClient->Object().FindInChildren<ClientCloud>() != nullptr;
    };
    const auto hasCountdown = [](JobClient& client) {
        return client.storeClient->Object().FindInChildren<ClientWaitForJobCompleteTimer>() != nullptr;
    };
    // They have the length of the yard to walk.
    session.WaitUntil(
        "the cloud and the countdown", [&] { return hasCloud(forPart) && hasCountdown(forRepair); }, 60);

    // Being sent out stops both clients from being spoken to. The wish for a part stays above the
    // first, while the countdown goes from the second.
    for (JobClient* client : {&forPart, &forRepair}) client->SetShouldLeave(true);
    session.Wait(0.2);
    for (JobClient* client : {&forPart, &forRepair}) {
        EXPECT_TRUE(client->negotiationsClient->Leaving);
        EXPECT_FALSE(client->negotiationsClient->CanInteract);
    }
    EXPECT_TRUE(hasCloud(forPart));
    EXPECT_FALSE(hasCountdown(forRepair));
}

TEST_F(WorkshopTest, TheDollarSignStaysOverAClientWhileTheRepairIsClaimed) {
    const auto job = NewJob(kOats);
    // Set directly, without a part or a repair, and before the clients are called, so the client
    // arrives with the job already done.
    job->Status = JobStatus::Complete;
    CallClients();
    JobClient& client = ClientOf(job);
    NegotiationsClient& talk = *client.negotiationsClient;
    const auto hasSign = [&] { return client.storeClient->Object().FindChild("dollar_sign") != nullptr; };
    session.WaitUntil(
        "the dollar sign", [&] { return talk.CanInteract && hasSign(); }, 60);

    // Calls the client's action as a tap would, without walking the robot there.
    talk.OverrideOnInteractionAction();
    session.Wait(0.1);
    EXPECT_TRUE(GameManager::Instance().mainUIManager->ClaimJobScreen->IsVisible());
    EXPECT_FALSE(talk.CanInteract);
    EXPECT_TRUE(hasSign());
}

TEST_F(WorkshopTest, AFullWorkshopOffersNoJobEvenBeforeItsClientsAreBack) {
    PreparedSave save;
    save.storeOpen = true;
    AddWorkshopJobs(save);
    StartFrom(session, save);
    GetIntoGame(robot);
    // If job clients were switched off, the empty list of offers below would prove nothing.
    ASSERT_TRUE(ClientManager::Instance().IsJobClientsSpawningEnabled);
    for (const auto& job : Active()) ClientOf(job);
    session.Wait(60);
    EXPECT_TRUE(ClientManager::Instance().JobOfferingClients().empty());
    // The five clients belong to the saved jobs; a minute with the store open has brought no
    // sixth.
    EXPECT_EQ(ClientManager::Instance().WaitingJobClients().size(), 5u);
}

TEST_F(WorkshopTest, NoClientComesWithAJobWhileNoLicenceGivesAPartToAskFor) {
    PreparedSave save;
    save.storeOpen = true;
    save.services.push_back({.ServiceID = "workshop"});
    // The workshop is owned and the store open, so the lack of a licensed product is what keeps
    // the offers away.
    save.licenses.clear();
    StartFrom(session, save);
    GetIntoGame(robot);
    session.Wait(60);
    EXPECT_TRUE(ClientManager::Instance().JobOfferingClients().empty());

    // Unlocking one product is enough for offers to begin, with no restart in between.
    ProductManager::Instance().LicensedProducts.front()->SetUnlocked();
    const JobClient& offering = WaitForJobOffer(robot);
    // The wanted product is optional, so it has to be there before it is read on the next line.
    ASSERT_TRUE(offering.WantedProductId);
    EXPECT_NE(ProductManager::Instance().GetProductData(*offering.WantedProductId), nullptr);
}

TEST_F(WorkshopTest, AnOfferStruckWhenNoLiftIsLeftCostsNoGemsAndSendsTheClientAway) {
    PreparedSave save;
    save.storeOpen = true;
    save.premium = 10;
    AddWorkshopJobs(save);
    // Frees one of the five places, so a client comes with an offer.
    save.jobs.pop_back();
    StartFrom(session, save);
    GetIntoGame(robot);
    for (const auto& job : Active()) ClientOf(job);
    JobClient& offering = WaitForJobOffer(robot);
    TalkToJobClient(robot, offering, "job_accept");
    JobNegotiationsScreen& screen = *GameManager::Instance().mainUIManager->JobNegotiationsScreen;
    // The highest price costs gems, so the balance of 10 that stays below shows that nothing was
    // taken for a job that could not be given.
    screen.slider->SetValue(screen.slider->Max());

    // The last lift is taken while they talk.
    ASSERT_TRUE(NewJob(kOats));
    robot.Press("job_accept");
    session.Wait(1);
    EXPECT_EQ(Saver().GetPremium(), 10);
    EXPECT_EQ(Active().size(), 5u);
    EXPECT_TRUE(ClientManager::Instance().JobOfferingClients().empty());
}

TEST_F(WorkshopTest, ASavedJobWhoseLiftVehicleColourOrLookIsGoneTakesOnesThatExist) {
    PreparedSave save;
    // The first job has indices far too high, the second has negative ones but a valid lift, and
    // the third asks for the same lift 2 as the second.
    save.jobs = {{.Id = 0,
                  .RequiredProductId = kOats,
                  .RequiredProductCount = 1,
                  .NpcIndex = 999,
                  .JobVehiclePointIndex = 99,
                  .JobVehicleIndex = 99,
                  .JobVehicleColorIndex = 99},
                 {.Id = 1,
                  .RequiredProductId = kOats,
                  .RequiredProductCount = 1,
                  .NpcIndex = -3,
                  .JobVehiclePointIndex = 2,
                  .JobVehicleIndex = -1,
                  .JobVehicleColorIndex = -1},
                 {.Id = 2, .RequiredProductId = kOats, .RequiredProductCount = 1, .JobVehiclePointIndex = 2}};
    StartFrom(session, save);
    GetIntoGame(robot);

    const WorkshopManager& workshop = WorkshopManager::Instance();
    std::set<int> lifts;
    for (const auto& job : Active()) {
        ASSERT_TRUE(job->JobVehicleData);
        // The index in the record is replaced along with the lift, so the two still agree and the
        // next save holds a valid number.
        EXPECT_EQ(workshop.jobVehiclePoints.at(job->JobVehiclePointIndex), job->JobVehicleData->Point);
        EXPECT_TRUE(job->JobVehicleIndex >= 0 && job->JobVehicleIndex < std::ssize(workshop.jobVehiclePrefabs));
        const auto& colours = job->JobVehicleData->Vehicle->colors;
        EXPECT_TRUE(job->JobVehicleColorIndex >= 0 && job->JobVehicleColorIndex < std::ssize(colours));
        lifts.insert(job->JobVehiclePointIndex);
        // The look that stands in for a lost one is kept, so the same client comes back each morning.
        EXPECT_GE(job->NpcIndex, 0);
        EXPECT_EQ(ClientOf(job).storeClient->NpcIndex, job->NpcIndex);
    }
    EXPECT_EQ(lifts.size(), 3u);
    // The second job asked for lift 2 first and keeps it; the third has to move. The first job,
    // whose own lift does not exist, is not put there either.
    EXPECT_EQ(Active()[1]->JobVehiclePointIndex, 2);
    EXPECT_NE(Active()[2]->JobVehiclePointIndex, 2);
}

TEST_F(WorkshopTest, ARepairGoesOnWhileTheGameIsClosed) {
    const auto job = NewJob(kOats);
    int left = 0;
    Jobs().TryAddPartsFromCardbox(BoxOf(kOats, 1), left);
    // A copy, since the record counts down from here. The game then stays closed one second longer
    // than this, enough to finish the repair.
    const float timer = job->Timer;
    // A quit in the first seconds of a run saves nothing.
    session.Wait(6);
    Restart(timer + 1);
    ASSERT_EQ(Active().size(), 1u);
    EXPECT_EQ(Active()[0]->Status, JobStatus::Complete);
}

TEST_F(WorkshopTest, TheClaimShowsCostOfferAndProfitAndRaisesTheOfferOnce) {
    // The cost on the claim screen is the player's own store price for the part, which makes the
    // profit 20 - 7.49 = 12.51.
    Product(kOats).SetMyStorePrice(7.49f);
    const auto job = NewJob(kOats, 20);
    job->Status = JobStatus::Complete;
    CallClients();
    JobClient& client = ClientOf(job);
    ClaimJobScreen& screen = *GameManager::Instance().mainUIManager->ClaimJobScreen;
    screen.Show();
    screen.SetContext(client);
    EXPECT_EQ(screen.costText->GetText(), "7.49$");
    EXPECT_EQ(screen.offerText->GetText(), "20.00$");
    EXPECT_EQ(screen.profitText->GetText(), "12.51$");

    const int gems = Saver().GetPremium();
    session.Wait(0.5);
    screen.OnUpgradeOffer();
    // The second call changes nothing: the offer stays at 22, the profit at 22 - 7.49 = 14.51, and
    // the gems are taken once.
    screen.OnUpgradeOffer();
    EXPECT_EQ(screen.offerText->GetText(), "22.00$");
    EXPECT_EQ(screen.profitText->GetText(), "14.51$");
    EXPECT_EQ(Saver().GetPremium(), gems - ClaimJobScreen::UpgradeOfferPremiumCost);
}

}  // namespace
}  // namespace tallowin
