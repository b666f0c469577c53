/*
 * Polls once a second until the store is open and has full cupboard parts, then raises
 * onConditionMet. The wait begins on the first frame or when the game reports itself initialized;
 * the second way checks at once and polls only if that fails.
 */
#include "game/clients/waiting_client.h"

#include "game/core/environment.h"
#include "game/core/game_manager.h"
#include "game/store/shelves_list.h"
#include "game/store/store.h"
#include "platform/log.h"

namespace tallowin {
namespace {

constexpr float kConditionCheckInterval = 1;

}  // namespace

void WaitingClient::OnFirstFrame() {
    // This flag wins when both are set: the wait then starts here and Initialized is never
    // subscribed to.
    if (startWaitOnStart) {
        StartRoutine(WaitForCondition());
    } else if (startWaitOnInitialize) {
        Log::Info("WaitingClient Connect");
        GameManager::Initialized.Subscribe(*this, &WaitingClient::OnGameInitialized);
    }
}

void WaitingClient::Disconnect() {
    Log::Info("WaitingClient Disconnect");
    GameManager::Initialized.Unsubscribe(*this);
}

bool WaitingClient::CheckCondition() {
    const Store& store = *Environment::Instance().store;
    return store.IsOpen() && store.HasFullCupboardParts();
}

void WaitingClient::OnGameInitialized() {
    if (CheckCondition()) {
        onConditionMet.Raise(*this);
    } else {
        StartRoutine(WaitForCondition());
    }
}

Routine WaitingClient::WaitForCondition() {
    // The delay comes before the check, so a wait begun on the first frame takes at least a
    // second, even if the store is ready.
    do {
        co_await Seconds(kConditionCheckInterval);
    } while (!CheckCondition());
    onConditionMet.Raise(*this);
}

}  // namespace tallowin
