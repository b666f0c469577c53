// A client who has brought a vehicle to the workshop. They wait by the workshop with a warning sign until the price is
// agreed, then show the part they wait for, the repair's countdown, and a dollar sign once it is done; paid, they go.
// Every change between day and night sends them home, and each morning brings back those whose jobs are still open.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/clients/mobile_payer.h"
#include "game/save/active_job_databox.h"

namespace tallowin {

class NegotiationsClient;
class StoreClient;
class TextLabel;

// "mm:ss" of the whole seconds left; nothing below 0. Hours are not shown.
std::string FormatJobCountdown(float seconds);

// The bubble over a client's head that counts a repair down.
class ClientWaitForJobCompleteTimer : public Component {
public:
    Ref<TextLabel> text;

    void SetTrackedJob(std::shared_ptr<ActiveJobDatabox> job) { activeJobDatabox = std::move(job); }
    void FrameTick() override;

private:
    std::shared_ptr<ActiveJobDatabox> activeJobDatabox;
};

class JobClient : public Component, public IMobilePayer {
public:
    Ref<tallowin::StoreClient> storeClient;
    Ref<NegotiationsClient> negotiationsClient;

    // The player has bought the better price on the claim screen.
    bool NegotiationsUpgraded = false;
    Ref<SceneObject> WaitingPoint;
    // The part that the offered job needs.
    std::optional<int> WantedProductId;

    // Null while the client only offers a job.
    const std::shared_ptr<ActiveJobDatabox>& GetJobData() const { return jobDatabox; }
    bool ShouldLeave() const;
    void SetShouldLeave(bool value);

    // From the client manager.
    void Init(int npcIndex);
    void SetWantedProductId(int id);
    // Null stops following.
    void SetTracingJob(std::shared_ptr<ActiveJobDatabox> job);
    // Whether the walk has started.
    bool StartMoveToWaitingPoint(SceneObject& point);

    // From the jobs manager and the job screens.
    void OnAcceptJob(std::shared_ptr<ActiveJobDatabox> job);
    void OnRejectJob();
    void OnJobDetailsDialogHide();
    void OnClaimCompletedJob();

    bool TryBookMobilePayment(const std::function<void()>& onBooked) override;

private:
    Routine SettleAtWaitingPoint();
    Routine ShowPartAfterThanks();
    void HandleJobStatusChanged(ActiveJobDatabox& job);
    void HandleOwnStatus();
    void AllowTalk(void (JobClient::*handler)());
    void OnStartLeaving();
    void BeginTalk();
    void EndTalk();

    void StartJobNegotiationsDialog();
    void StartJobDetailsDialog();
    void StartCompletedJobClaimDialog();
    void OnMobilePaymentDone();

    void ShowCountdown();
    void HideCountdown();

    std::shared_ptr<ActiveJobDatabox> jobDatabox;
    Ref<ClientWaitForJobCompleteTimer> clientWaitForJobCompleteTimer;
    bool arrived = false;
    // The thanks are still being said; the part's cloud waits for them.
    bool thanking = false;
};

}  // namespace tallowin
