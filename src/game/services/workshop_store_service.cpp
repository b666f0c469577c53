/*
 * Switches the workshop on and off with its service, and stages its reveal. The reveal swaps the
 * main canvas for the workshop's camera, hides the workshop, brings it back partway through a slow
 * camera move, and then returns the view to the player.
 */
#include "game/services/workshop_store_service.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "game/clients/client_manager.h"
#include "game/core/game_manager.h"
#include "game/core/sound_engine.h"
#include "game/hud/main_ui_manager.h"
#include "game/workshop/workshop_manager.h"

namespace tallowin {
namespace {

// Seconds into the reveal.
constexpr float kRevealOpensAt = 0.5f;
constexpr float kRevealEndsAt = 4;
// Metres that the camera creeps towards the door meanwhile.
constexpr float kRevealPushIn = 2.5f;

void SetWatchingWorkshop(bool watching) {
    GameManager::Instance().mainUIManager->MainCanvas->Get<Canvas>().SetEnabled(!watching);
    WorkshopManager::Instance().WorkshopCamera->SetActive(watching);
}

}  // namespace

void WorkshopStoreService::StartService() {
    WorkshopManager::Instance().SetWorkshopActiveInstant(true);
    ClientManager::Instance().IsJobClientsSpawningEnabled = true;
}

void WorkshopStoreService::StopService() {
    WorkshopManager::Instance().SetWorkshopActiveInstant(false);
}

void WorkshopStoreService::PlayUnlockSequence() {
    WorkshopManager& workshop = WorkshopManager::Instance();
    SetWatchingWorkshop(true);
    SoundEngine::Instance().PlayUIClip(UIClipType::COMPLETED);
    // Hidden first, so that the callback half a second later has something to reveal.
    workshop.SetWorkshopActiveInstant(false);

    SceneObject& camera = *workshop.WorkshopCamera;
    Tween::Move(camera, camera.Position() + camera.Forward() * kRevealPushIn, kRevealEndsAt);
    // The move and the sequence run side by side. The second wait is 4 - 0.5 = 3.5 seconds, so the
    // view goes back as the camera's 4-second move ends.
    Sequence(workshop)
        .AppendInterval(kRevealOpensAt)
        .AppendCallback([&workshop] {
            workshop.SetWorkshopActiveInstant(true);
            workshop.PlayShowWorkshopSequence();
        })
        .AppendInterval(kRevealEndsAt - kRevealOpensAt)
        .AppendCallback([] { SetWatchingWorkshop(false); });
}

}  // namespace tallowin
