// The cash and the cards that clients hold out.
#include <array>

#include "engine/scene/random.h"
#include "engine/scene/scene.h"
#include "game/checkout/checkout_prefab.h"
#include "game/core/environment.h"

namespace tallowin {
namespace {

// CreateCard picks one of these at random as the model's name.
constexpr std::array kCardModels{"card_0", "card_1", "card_2"};

}  // namespace

SceneObject& Environment::CreateCash() {
    return Scene::Spawn([]() -> SceneObject& { return BuildPaymentObject("cash", CheckoutType::Cash); });
}

SceneObject& Environment::CreateCard() {
    // The array's size is passed as the upper bound, so the index fits only because Range leaves
    // that bound out.
    const char* model = kCardModels[Random::Range(0, static_cast<int>(kCardModels.size()))];
    // The captured pointer is to a string literal, so it stays valid whenever Spawn runs the
    // builder.
    return Scene::Spawn([model]() -> SceneObject& { return BuildPaymentObject(model, CheckoutType::Card); });
}

SceneObject& Environment::CreateGymBand() {
    const Prefab& prefab = GymBandPrefabs[Random::Range(0, static_cast<int>(GymBandPrefabs.size()))];
    return Scene::Spawn(prefab);
}

}  // namespace tallowin
