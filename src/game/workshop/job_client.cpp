/*
 * Carries one workshop client from the walk in to the payment by pointing the negotiations
 * client's single interaction callback at the dialog that fits the moment. Arrival leads to
 * HandleOwnStatus, which either offers a job or takes up the one already tracked; after that
 * ActiveJobDatabox::StatusChanged drives sign, cloud, countdown and callback through
 * HandleJobStatusChanged. Dialogs open a screen after BeginTalk, and the screen's answer comes
 * back through an On... method that calls EndTalk. SetTracingJob is where the tracked job changes,
 * keeping the store client's pointer and the subscription in step with it.
 */
#include "game/workshop/job_client.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/text/text_label.h"
#include "game/clients/client_manager.h"
#include "game/clients/client_model.h"
#include "game/clients/negotiations_client.h"
#include "game/clients/store_client.h"
#include "game/clients/walking_client.h"
#include "game/core/environment.h"
#include "game/core/game_manager.h"
#include "game/core/sound_engine.h"
#include "game/core/utils.h"
#include "game/hud/main_ui_manager.h"
#include "game/save/data_saver.h"
#include "game/workshop/job_screens.h"
#include "game/workshop/jobs_manager.h"

namespace tallowin {
namespace {

constexpr float kJobClientTurnSpeed = 720;
// Seconds that the client's words stay, and the moment after them at which the part's cloud comes up.
constexpr float kThanksTime = 4;
constexpr float kPartCloudDelay = 4.3f;

}  // namespace

// Minutes and seconds of the time left; whole hours are not shown.
std::string FormatJobCountdown(float seconds) {
    // The cast drops the fraction once negatives are raised to 0: 65.9 shows as 01:05, 3725 as
    // 02:05 and -0.4 as 00:00.
    return Utils::GetTimeStringFromSeconds(static_cast<int>(std::max(seconds, 0.0f)), "mm\\:ss");
}

void ClientWaitForJobCompleteTimer::FrameTick() {
    if (activeJobDatabox) text->SetText(FormatJobCountdown(activeJobDatabox->Timer));
}

bool JobClient::ShouldLeave() const {
    return negotiationsClient->ShouldLeave;
}

void JobClient::SetShouldLeave(bool value) {
    negotiationsClient->ShouldLeave = value;
}

void JobClient::Init(int npcIndex) {
    storeClient->SetNpcIndex(npcIndex);
    negotiationsClient->SetAllowNegotiations(false, /*changeDolarActive=*/true);
    negotiationsClient->OnStartLeaving.Subscribe(*this, &JobClient::OnStartLeaving);
}

void JobClient::SetWantedProductId(int id) {
    WantedProductId = id;
    negotiationsClient->SetOverrideSignPrefab(Environment::Instance().WarningSignPrefab);
}

void JobClient::SetTracingJob(std::shared_ptr<ActiveJobDatabox> job) {
    jobDatabox = std::move(job);
    storeClient->ActiveJobDatabox = jobDatabox;
    negotiationsClient->SetOverrideSignPrefab({});
    // Dropping the old subscription first means that a repeated call does not leave two, and a
    // null job leaves none.
    ActiveJobDatabox::StatusChanged.Unsubscribe(*this, &JobClient::HandleJobStatusChanged);
    if (jobDatabox) ActiveJobDatabox::StatusChanged.Subscribe(*this, &JobClient::HandleJobStatusChanged);
}

bool JobClient::StartMoveToWaitingPoint(SceneObject& point) {
    const auto arrive = [this] { StartRoutine(SettleAtWaitingPoint()); };
    if (!storeClient->walkingClient->TryMove(point.Position(), arrive)) return false;
    WaitingPoint = point;
    storeClient->clientModel->PlayWalk();
    return true;
}

Routine JobClient::SettleAtWaitingPoint() {
    storeClient->clientModel->PlayIdle();
    co_await storeClient->walkingClient->TurnLike(*WaitingPoint, kJobClientTurnSpeed);
    // Has to precede HandleOwnStatus, as HandleJobStatusChanged returns at once while this is
    // false. Changes made during the walk and the turn are not queued; the job's present status
    // stands for them all.
    arrived = true;
    HandleOwnStatus();
}

void JobClient::HandleOwnStatus() {
    // A tracked job outranks an offer, so a client with both is not asked for a price again. With
    // neither, no handler is installed.
    if (jobDatabox) {
        HandleJobStatusChanged(*jobDatabox);
    } else if (WantedProductId) {
        AllowTalk(&JobClient::StartJobNegotiationsDialog);
    }
}

void JobClient::HandleJobStatusChanged(ActiveJobDatabox& job) {
    // One who is still on the way takes up the job's state on arrival.
    if (!arrived) return;
    // Tested ahead of the job's identity, so a change in any job clears a departing client's sign
    // and countdown; OnStartLeaving therefore has to bear repeated calls.
    if (negotiationsClient->Leaving) {
        OnStartLeaving();
        return;
    }
    // The event is shared by all jobs, and the client's own is told by address, so a copy of the
    // databox would not match.
    if (&job != jobDatabox.get()) return;

    // Each case sets sign, countdown and handler anew, since a client may arrive with the job in
    // any of these states.
    switch (job.Status) {
        case JobStatus::Complete:
            HideCountdown();
            negotiationsClient->SetOverrideSignPrefab(Environment::Instance().DollarSignPrefab);
            AllowTalk(&JobClient::StartCompletedJobClaimDialog);
            break;
        case JobStatus::WaitingForComplete:
            ShowCountdown();
            negotiationsClient->HideClientCloud();
            negotiationsClient->SetOverrideSignPrefab({});
            AllowTalk(&JobClient::StartJobDetailsDialog);
            break;
        case JobStatus::IncompleteProducts:
            if (!thanking) negotiationsClient->ShowClientCloud(job.RequiredProductId);
            HideCountdown();
            negotiationsClient->SetOverrideSignPrefab({});
            AllowTalk(&JobClient::StartJobDetailsDialog);
            break;
    }
}

// Replaces the previous handler, so one dialog at a time can be reached. The handler goes in
// before talking is switched on.
void JobClient::AllowTalk(void (JobClient::*handler)()) {
    negotiationsClient->OverrideOnInteractionAction = [this, handler] { (this->*handler)(); };
    negotiationsClient->SetAllowNegotiations(true, /*changeDolarActive=*/true);
}

// The part's cloud stays: the job is still open, and its client comes back for it.
void JobClient::OnStartLeaving() {
    negotiationsClient->SetOverrideSignPrefab({});
    negotiationsClient->SetAllowNegotiations(false, /*changeDolarActive=*/true);
    HideCountdown();
}

// The sign stays over the client: only the offer of a job takes it down.
void JobClient::BeginTalk() {
    negotiationsClient->IsBusy = true;
    negotiationsClient->RotateTowardPlayer();
    negotiationsClient->SetTalkCameraActive(true);
    negotiationsClient->SetAllowNegotiations(false, /*changeDolarActive=*/false);
    GameManager::Instance().mainUIManager->HideControls();
}

// IsBusy is left set here; each way out of a talk clears it itself, the claim only once the
// payment is done.
void JobClient::EndTalk() {
    GameManager::Instance().mainUIManager->ShowControls();
    negotiationsClient->SetTalkCameraActive(false);
}

void JobClient::StartJobNegotiationsDialog() {
    if (!WantedProductId) return;
    // The workshop has filled up since the client came: nobody is offered a job without a lift for it.
    if (!JobsManager::Instance().HasRoomForJob()) {
        // Turned away before BeginTalk, so there is no talk camera or hidden HUD to restore.
        negotiationsClient->SetAllowNegotiations(false, /*changeDolarActive=*/true);
        ClientManager::Instance().LeaveShop(*storeClient);
        storeClient->ShowOnRejectJobInfo();
        return;
    }
    negotiationsClient->OverrideOnInteractionAction = nullptr;
    BeginTalk();
    negotiationsClient->SetAllowNegotiations(false, /*changeDolarActive=*/true);
    JobsManager::Instance().ShowJobNegotiationsScreen(*this);
}

void JobClient::OnAcceptJob(std::shared_ptr<ActiveJobDatabox> job) {
    EndTalk();
    GameManager::Instance().mainUIManager->JobNegotiationsScreen->Hide();
    negotiationsClient->CanInteract = false;
    ClientManager::Instance().MoveClientFromOfferingJobToWaiting(*this);
    storeClient->HideAllInfosInstant();
    storeClient->ShowThanksForJobHelpInfo(kThanksTime);
    // Must be raised before HandleJobStatusChanged below, which would otherwise open the part's
    // cloud over the thanks.
    thanking = true;
    // Waits before it reads jobDatabox, so it may start ahead of SetTracingJob.
    StartRoutine(ShowPartAfterThanks());
    SetTracingJob(std::move(job));
    HandleJobStatusChanged(*jobDatabox);
    negotiationsClient->IsBusy = false;
}

Routine JobClient::ShowPartAfterThanks() {
    co_await Seconds(kPartCloudDelay);
    thanking = false;
    // The part may have come meanwhile.
    const bool stillWaiting = jobDatabox && jobDatabox->Status == JobStatus::IncompleteProducts;
    if (stillWaiting && !negotiationsClient->Leaving)
        negotiationsClient->ShowClientCloud(jobDatabox->RequiredProductId);
}

void JobClient::OnRejectJob() {
    EndTalk();
    negotiationsClient->CanInteract = false;
    ClientManager::Instance().LeaveShop(*storeClient);
    storeClient->ShowOnRejectJobInfo();
    negotiationsClient->IsBusy = false;
}

void JobClient::StartJobDetailsDialog() {
    BeginTalk();
    JobDetailsScreen& screen = *GameManager::Instance().mainUIManager->JobDetailsScreen;
    screen.Show();
    screen.SetContext(*this);
}

void JobClient::OnJobDetailsDialogHide() {
    negotiationsClient->IsBusy = false;
    EndTalk();
    // If the repair ended during the talk, HandleJobStatusChanged has already put the claim dialog
    // in the callback, and this makes it reachable. A client who began to leave meanwhile stays
    // closed to talk.
    if (!negotiationsClient->Leaving) negotiationsClient->SetAllowNegotiations(true, /*changeDolarActive=*/true);
}

void JobClient::StartCompletedJobClaimDialog() {
    negotiationsClient->OverrideOnInteractionAction = nullptr;
    BeginTalk();
    ClaimJobScreen& screen = *GameManager::Instance().mainUIManager->ClaimJobScreen;
    screen.Show();
    screen.SetContext(*this);
}

void JobClient::OnClaimCompletedJob() {
    EndTalk();
    GameManager::Instance().mainUIManager->ClaimJobScreen->Hide();
    negotiationsClient->CanInteract = false;
    storeClient->StartMobilePayment(/*canInteract=*/true, [this] { OnMobilePaymentDone(); });
}

bool JobClient::TryBookMobilePayment(const std::function<void()>& onBooked) {
    if (!jobDatabox) return false;

    // Reads the raise as it stands now, so it has to be bought before the payment is booked.
    const float income = jobDatabox->GetIncome(NegotiationsUpgraded);
    // The money and the end of the job reach the file together, so a job is never paid twice.
    DataSaver::Instance().SaveTogether([&] {
        GameManager::Instance().OnJobCompleted(income);
        onBooked();
    });
    ClientManager::Instance().LeaveShop(*storeClient);
    return true;
}

void JobClient::OnMobilePaymentDone() {
    // This copy keeps the job at hand, since SetTracingJob empties the field. Unsubscribing before
    // the registration also keeps this client from reacting to any status change it raises.
    const std::shared_ptr<ActiveJobDatabox> job = jobDatabox;
    SetTracingJob(nullptr);
    JobsManager::Instance().RegisterCompletedAndClaimedJob(job, /*upgraded=*/false);
    SoundEngine::Instance().PlayPlayerEffect(PlayerEffect::PAYMENT_OK);
    negotiationsClient->IsBusy = false;
}

void JobClient::ShowCountdown() {
    // A repeated WaitingForComplete would otherwise leave a second bubble over the client.
    HideCountdown();
    if (!jobDatabox) return;
    SceneObject& countdown = Scene::Spawn([this]() -> SceneObject& {
        SceneObject& built = Environment::Instance().ClientWaitForJobCompleteTimerPrefab();
        built.SetParent(storeClient->Object(), Keep::Local);
        return built;
    });
    clientWaitForJobCompleteTimer = countdown.FindInChildren<ClientWaitForJobCompleteTimer>();
    clientWaitForJobCompleteTimer->SetTrackedJob(jobDatabox);
}

void JobClient::HideCountdown() {
    if (const auto old = std::exchange(clientWaitForJobCompleteTimer, nullptr)) old->Object().Destroy();
}

}  // namespace tallowin
