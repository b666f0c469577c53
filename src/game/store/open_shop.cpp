/*
 * Flips the store between open and closed on a tap, and keeps the sign's two faces in step. The
 * tap changes only the state held by Environment. UpdateView is subscribed to
 * Store::OnStoreOpenChanged and reads that state afresh, so the sign also follows a change made
 * elsewhere.
 */
#include "game/store/open_shop.h"

#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "game/core/environment.h"
#include "game/core/sound_engine.h"
#include "game/store/store.h"
#include "platform/log.h"

namespace tallowin {
namespace {

constexpr float kPlateFlipTime = 0.3f;

}  // namespace

void PlateModel::ScaleTo(Vec3 scale) {
    // A flip may start while the last one is still running, and two tweens would then pull at the
    // same scale.
    Tween::KillAll(*this);
    Tween::Scale(*this, scale, kPlateFlipTime);
}

void OpenShop::OnCreated() {
    Store::OnStoreOpenChanged.Subscribe(*this, &OpenShop::UpdateView);
    Objects.emplace_back(*this);
}

void OpenShop::SetOpenShop(bool flag) {
    Environment::Instance().SetTallowinOpen(flag);
}

void OpenShop::UpdateView() {
    const bool open = Environment::Instance().IsTallowinOpen();
    PlateModel& shown = open ? *innerModelOpened : *innerModelClosed;
    PlateModel& hidden = open ? *innerModelClosed : *innerModelOpened;
    shown.Show();
    hidden.Hide();
    (open ? OnOpen : OnClose).Raise();

    // The outline moves over, if the sign is being aimed at.
    const bool outlined = ReadyForInteraction;
    // Goes first, while ToOutline still points to the old face, which would otherwise keep its
    // outline.
    ShowOutline(false);
    ToOutline = shown.toOutline;
    ShowOutline(outlined);
}

const ActionData* OpenShop::GetDefaultAction(InteractionSystem& system) {
    Log::Info("Get action {}", Time::Now());
    return Environment::Instance().IsTallowinOpen() ? &closeAction : Interactable::GetDefaultAction(system);
}

void OpenShop::OnInteractionAction(InteractionSystem& /*system*/) {
    Log::Info("Open interaction {}", Time::Now());
    SoundEngine::Instance().PlayPlayerEffect(PlayerEffect::OPEN);
    SetOpenShop(!Environment::Instance().IsTallowinOpen());
}

}  // namespace tallowin
