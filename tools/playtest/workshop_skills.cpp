/*
 * Plays the workshop's side of the game: finding job clients, answering their screens and throwing
 * boxes to the mechanic or into the hatch. A job goes from waiting for an offer, through talking
 * and accepting, to the delivery of its part, and later from waiting for that job's client,
 * through talking, to the claim. Clients and boxes can vanish while the robot walks or waits, so
 * the code holds Refs to them where it must notice that. The calls that answer a screen expect it
 * to be open already.
 */
#include "playtest/workshop_skills.h"

#include <algorithm>

#include "game/checkout/payment_object.h"
#include "game/clients/client_manager.h"
#include "game/clients/negotiations_client.h"
#include "game/clients/store_client.h"
#include "game/core/environment.h"
#include "game/interaction/interaction_system.h"
#include "game/store/boxes/cardbox_general.h"
#include "game/workshop/job_client.h"
#include "game/workshop/jobs_manager.h"
#include "playtest/interaction_skills.h"

namespace tallowin {
namespace {

constexpr double kJobClientTimeout = 150;
constexpr float kJobClientTalkDistance = 1.7f;
constexpr float kJobClientChestHeight = 1.2f;
constexpr double kJobTalkEndTime = 1.5;
// Where the player stands to throw: this far in front of the mechanic, and of the hatch's mouth.
constexpr float kMechanicThrowDistance = 2.2f;
constexpr float kMechanicChestHeight = 1.1f;
constexpr float kPartsHatchThrowDistance = 2.2f;
constexpr double kDeliveryTimeout = 5;

// CanInteract alone is not enough: a client who is Leaving must not be picked or talked to, even
// if that flag is still set.
bool StandsReady(const JobClient& client) {
    return client.negotiationsClient->CanInteract && !client.negotiationsClient->Leaving;
}

bool IsReady(const Ref<JobClient>& client) {
    return StandsReady(*client);
}

void ThrowAt(Robot& robot, Vec3 standAt, Vec3 target, std::string_view where) {
    auto* held = dynamic_cast<CardboxGeneral*>(InteractionSystem::Instance().GetGrabbedObject());
    if (!held) throw Stuck("a box in hand");
    // A Ref can tell that its box has been destroyed, which the wait below depends on. The raw
    // pointer would be left dangling.
    const Ref<CardboxGeneral> box = *held;
    // Height is dropped, as the point given may lie above the ground. The look comes after the
    // walk, so that the aim is right from where the throw is made.
    robot.WalkTo({standAt.x, 0, standAt.z});
    robot.LookAt(target);
    PressAction(robot, ActionType::THROW);
    // A box counts as taken when it has been destroyed or when it has merely left the world. The
    // Ref is tested first, so a destroyed box is never asked.
    robot.GetSession().WaitUntil(
        fmt::format("the box to be taken {}", where), [&] { return !box || !box->IsInWorld(); }, kDeliveryTimeout);
}

}  // namespace

JobClient& WaitForJobOffer(Robot& robot) {
    const std::vector<Ref<JobClient>>& offering = ClientManager::Instance().JobOfferingClients();
    robot.GetSession().WaitUntil(
        "a client with a job to offer", [&] { return std::ranges::any_of(offering, IsReady); }, kJobClientTimeout);
    return **std::ranges::find_if(offering, IsReady);
}

JobClient& WaitForJobClient(Robot& robot, const ActiveJobDatabox& job) {
    const std::vector<Ref<JobClient>>& waiting = ClientManager::Instance().WaitingJobClients();
    const auto isTheirs = [&](const Ref<JobClient>& client) {
        // Compares addresses, so a job kept from before a restart would match nobody, and the wait
        // would run out.
        return client->GetJobData().get() == &job && IsReady(client);
    };
    robot.GetSession().WaitUntil(
        "the job's client to wait at the workshop", [&] { return std::ranges::any_of(waiting, isTheirs); },
        kJobClientTimeout);
    return **std::ranges::find_if(waiting, isTheirs);
}

bool TryTalkToJobClient(Robot& robot, const JobClient& client, std::string_view screenButton) {
    // The client may be destroyed during the walk, and a plain reference could not show it. The
    // Ref is checked before StandsReady looks inside, and `body` is not touched again until both
    // tests have passed.
    const Ref<const JobClient> talkedTo(client);
    const SceneObject& body = client.storeClient->Object();
    robot.WalkTo(body.Position() + body.Forward() * kJobClientTalkDistance);
    // Night may have fallen on the way, and sent the client off.
    if (!talkedTo || !StandsReady(*talkedTo)) return false;
    const Vec3 chest = body.Position() + kUp * kJobClientChestHeight;
    AimAndTap(robot, *client.negotiationsClient, chest);
    robot.GetSession().WaitUntil(fmt::format("the {} button", screenButton),
                                 [&] { return Robot::CanPress(screenButton); });
    return true;
}

// For callers who cannot go on without this client: a client sent off becomes Stuck here, where
// TryTalkToJobClient returns false.
void TalkToJobClient(Robot& robot, const JobClient& client, std::string_view screenButton) {
    if (!TryTalkToJobClient(robot, client, screenButton))
        throw Stuck("the job's client to stay while the player walks up");
}

ActiveJobDatabox& AcceptJobOffer(Robot& robot, const JobClient& client) {
    robot.Press("job_accept");
    // The client has no job data until the offer is accepted, so this both confirms the press and
    // makes the return below valid. The job is returned by reference, and its status can be
    // followed as it changes.
    robot.GetSession().WaitUntil("the job to be taken on", [&] { return client.GetJobData() != nullptr; });
    robot.GetSession().Wait(kJobTalkEndTime);
    return *client.GetJobData();
}

void RejectJobOffer(Robot& robot) {
    robot.Press("job_reject");
    // No client is passed in, so the button going away is the sign that the answer was taken. The
    // fixed wait then covers the end of the talk.
    robot.GetSession().WaitUntil("the offer to be turned down", [] { return !Robot::CanPress("job_reject"); });
    robot.GetSession().Wait(kJobTalkEndTime);
}

void CloseJobDetails(Robot& robot) {
    robot.Press("job_details_ok");
    robot.GetSession().WaitUntil("the talk to end", [] { return !Robot::CanPress("job_details_ok"); });
    robot.GetSession().Wait(kJobTalkEndTime);
}

// The claim only makes the client hold out the cash; the job is paid once that has been tapped.
// The payment has to be there before its position is read, and the view needs time to return
// before the tap. At the end the client no longer has the job, so read what you need from it
// beforehand.
void ClaimJob(Robot& robot, const JobClient& client) {
    robot.Press("job_claim");
    const StoreClient& body = *client.storeClient;
    robot.GetSession().WaitUntil("the client's cash", [&] { return body.OfferedPayment() != nullptr; });
    robot.GetSession().Wait(kJobTalkEndTime);
    robot.Tap(body.OfferedPayment()->Object().Position());
    robot.GetSession().WaitUntil("the job to be paid", [&] { return client.GetJobData() == nullptr; });
}

void ThrowBoxAtMechanic(Robot& robot) {
    const SceneObject& mechanic = Robot::Place("mechanic");
    const Vec3 chest = mechanic.Position() + kUp * kMechanicChestHeight;
    ThrowAt(robot, mechanic.Position() + mechanic.Forward() * kMechanicThrowDistance, chest, "by the mechanic");
}

// Two objects are needed: the trigger gives the place to aim at, and the text gives the direction
// that the hatch faces. The robot stands 2.2 out from the trigger along the text's forward.
void ThrowBoxIntoPartsHatch(Robot& robot) {
    const SceneObject& hatch = Robot::Place("parts_hatch_trigger");
    const SceneObject& front = Robot::Place("parts_hatch_text");
    ThrowAt(robot, hatch.Position() + front.Forward() * kPartsHatchThrowDistance, hatch.Position(), "by the hatch");
}

}  // namespace tallowin
