/*
 * Handles the shoe and nails of a hoof while the shoe is changed. OnCreated records where they
 * sit; the old shoe can then drop and be switched off, its model be swapped, and the shoe be shown
 * again at the recorded place.
 */
#include "game/stable/care/horse_hoof.h"

#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "game/core/utils.h"

namespace tallowin {
namespace {

constexpr float kShoeDropDepth = 10;
constexpr float kShoeDropTime = 1;
constexpr float kIronworkDetailDistance = 1.5f;

}  // namespace

SceneObject& AddIronwork(const std::string& model, SceneObject& parent) {
    SceneObject& iron = Assets::Get().Instantiate(model, parent);
    for (MeshRenderer* renderer : iron.FindAllInChildren<MeshRenderer>()) {
        renderer->castsShadow = false;
        renderer->simplifyDistance = kIronworkDetailDistance;
    }
    return iron;
}

void HorseHoof::OnCreated() {
    ShoeLocalPosition = HorseShoe->LocalPosition();
    ShoeLocalRotation = HorseShoe->LocalRotation();
    SetHorseShoeGlow(false);
    NailsAll = NailsLeft;
    for (const Ref<SceneObject>& nail : NailsRight) {
        // A nail that is listed on both sides is taken once.
        if (std::ranges::find(NailsAll, nail) == NailsAll.end()) NailsAll.push_back(nail);
    }
    // Filled in the order of NailsAll, because RestoreNailsLocalPositions pairs the two lists by
    // index.
    for (const Ref<SceneObject>& nail : NailsAll) _nailsLocalPositions.push_back(nail->LocalPosition());
}

void HorseHoof::SetHorseShoeGraphics(const ScriptableHorseShoe& shoe) {
    Utils::CleanChildrens(*_horseShoeSkinParent);
    Scene::Spawn([&] { AddIronwork(shoe.model, *_horseShoeSkinParent); });
}

void HorseHoof::ChangeHorseShoe(const ScriptableHorseShoe& shoe) {
    _scriptableHorseShoe = shoe;
    SetHorseShoeGraphics(shoe);
}

// The nails vanish at once, and the shoe falls 10 units in one second. It is hidden before the
// callback runs, so the callback can already swap the model or show the shoe again. An empty
// callback is skipped.
Routine HorseHoof::DropCurrentHorseShoe(std::function<void()> droppedCallback) {
    for (const Ref<SceneObject>& nail : NailsAll) nail->SetActive(false);
    const Tween fall = Tween::Move(HorseShoe, HorseShoe->Position() - kUp * kShoeDropDepth, kShoeDropTime);
    co_await fall;
    HorseShoe->SetActive(false);
    if (droppedCallback) droppedCallback();
}

void HorseHoof::RestoreNailsLocalPositions() {
    for (std::size_t i = 0; i < NailsAll.size(); ++i) NailsAll[i]->SetLocalPosition(_nailsLocalPositions[i]);
}

void HorseHoof::ShowHorseShoe() {
    HorseShoe->SetActive(true);
    // Without this, a dropped shoe would reappear 10 units down.
    HorseShoe->SetLocalPosition(ShoeLocalPosition);
    HorseShoe->SetLocalRotation(ShoeLocalRotation);
}

}  // namespace tallowin
