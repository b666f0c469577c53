#include "game/clients/client_model.h"

#include <algorithm>

#include "engine/animation/animator.h"

namespace tallowin {
namespace {

enum ClipRole { kWalkClip, kIdleClip, kTakeClip, kGiveClip };

constexpr float kClipFadeTime = 0.1f;
constexpr float kHeadTurnDelay = 0.3f;
constexpr float kHeadTurnTime = 0.5f;
constexpr float kHoldOutTime = 1;

}  // namespace

void ClientModel::Init(bool showShoppingBag) {
    if (std::exchange(init, true)) return;
    anims = Object().Get<Animator>();
    if (ShoppingBag) ShoppingBag->SetActive(showShoppingBag);

    std::vector<std::string> names;
    for (const Animator::Playback& playback : anims->Clips()) names.push_back(playback.clip->name);
    animationNames = ClipOrder(names);
    for (const ClipRole once : {kTakeClip, kGiveClip}) anims->Clip(animationNames[once]).loop = false;
}

// A model keeps its clips in no particular order, and a training names its clip by its place in this one.
std::vector<std::string> ClientModel::ClipOrder(const std::vector<std::string>& modelClips) {
    std::vector<std::string> order{"walk", "idle", "take", "give"};
    std::vector<std::string> others;
    for (const std::string& name : modelClips) {
        if (std::ranges::find(order, name) == order.end() && std::ranges::find(others, name) == others.end()) {
            others.push_back(name);
        }
    }
    std::ranges::sort(others);
    order.insert(order.end(), others.begin(), others.end());
    return order;
}

void ClientModel::PlayWalk() {
    PlayAnimation(kWalkClip, kClipFadeTime);
}

void ClientModel::PlayIdle() {
    PlayAnimation(kIdleClip, kClipFadeTime);
}

void ClientModel::PlayBuy() {
    PlayAnimation(kTakeClip, kClipFadeTime);
}

void ClientModel::PlayGetGymBand() {
    PlayAnimation(kGiveClip, kClipFadeTime);
}

void ClientModel::PlayGiveMoney() {
    PlayAnimation(kGiveClip, kClipFadeTime);
    if (head) {
        headTurn = Tween::Value(*this, 0, 1, kHeadTurnTime, [this](float share) { headTurnShare = share; });
        headTurn.SetDelay(kHeadTurnDelay);
    }
    StartRoutine(FreezeLater());
}

Routine ClientModel::FreezeLater() {
    co_await Seconds(kHoldOutTime);
    anims->Stop();
}

bool ClientModel::PlayAnimation(int index, float fadeLength) {
    Init(false);
    if (index < 0 || index >= std::ssize(animationNames)) return false;

    // A quick cashier takes the money before the freeze, which must not then stop the walk out.
    StopAllRoutines();
    headTurn.Kill();
    headTurnShare = 0;
    anims->CrossFade(animationNames[index], fadeLength);
    return true;
}

// After the clip has posed the head. On a frame on which the clip left the pose as it was, the head is still turned
// from the last one.
void ClientModel::LateTick() {
    if (headTurnShare == 0 || (anims->IsPlaying() && !anims->IsPosedThisFrame())) return;
    head->SetLocalRotation(glm::slerp(head->LocalRotation(), FromEuler(giveHeadModifier), headTurnShare));
}

}  // namespace tallowin
