/*
 * Builds people in layers: a walker with an agent, a stride and a model, a citizen whose body
 * gains a ClientModel, and a client with the parts for shopping, haggling and the gym.
 * BuildCitizen and BuildClient start from the result of the simpler builder and find its parts
 * again by position, type or name, so the order of the steps matters. A client's model has to
 * contain the hands, the left wrist and the info point that are looked up by name.
 */
#include "game/clients/person_prefab.h"

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/outline.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/scene.h"
#include "game/clients/client_model.h"
#include "game/clients/negotiations_client.h"
#include "game/clients/store_client.h"
#include "game/clients/stride.h"
#include "game/clients/walking_client.h"
#include "game/core/environment.h"
#include "game/core/layers.h"
#include "game/gym/store_client_gym_machine_accessory_joint.h"

namespace tallowin {
namespace {

constexpr float kPersonTurnSpeed = 420;
// Below the hand that holds the handles.
const Vec3 kBagMiddle{0, -0.25f, 0};

// Aimed a little low, which leaves the bottom of the screen to the words.
const Vec3 kTalkCameraPosition{0, 1.5f, 1.5f};
// The half turn makes the camera, which stands 1.5 in front of the person, look back at them.
// Tilted by 12 degrees from a height of 1.5, its line of sight meets the person's middle about
// 1.18 above the feet.
const Vec3 kTalkCameraAngles{12, 180, 0};
constexpr float kTalkFieldOfView = 50;

const Vec3 kTapTargetSize{0.6f, 1.9f, 0.6f};

// On an object of its own, so that it takes no tap that is meant for something else about the person.
NegotiationsClient& BuildNegotiationsClient(StoreClient& client) {
    SceneObject& object = client.Object().AddChild("negotiations");
    object.SetLayer(kInteractableLayer);
    auto& target = object.Add<BoxCollider>();
    // Half the height, 0.95, makes the box reach from the feet up to 1.9 instead of sinking
    // halfway into the floor.
    target.centre = kUp * kTapTargetSize.y / 2.0f;
    target.size = kTapTargetSize;
    target.isTrigger = true;
    target.SetEnabled(false);

    auto& negotiations = object.Add<NegotiationsClient>();
    negotiations.defaultAction = ActionType::TALK;
    negotiations.storeClient = client;
    negotiations.tapTarget = target;
    negotiations.outlineFast = AddFocusOutline(*client.Pivot);
    negotiations.negotiationsCamera = BuildTalkCamera(client.Object());
    // Looks the sign up when one is wanted, not now, so a client can be built before the
    // environment has its DollarSignPrefab.
    negotiations.overrideSignPrefab = []() -> SceneObject& { return Environment::Instance().DollarSignPrefab(); };
    return negotiations;
}

}  // namespace

// Each name is checked as it is read, so that a wrong one is refused at its own entry and not at
// the whole list. A name listed twice also appears twice in the result.
std::vector<std::string> ReadLooks(const DataNode& list) {
    std::vector<std::string> looks;
    for (const DataNode& item : list.Items()) {
        looks.push_back(item.String());
        if (!Assets::Get().Exists("models/" + looks.back() + ".glb")) item.Refuse("names no model");
        Assets::Get().Preload(looks.back());
    }
    if (looks.empty()) list.Refuse("must not be empty");
    return looks;
}

SceneObject& BuildWalker(const std::string& model, float speed) {
    SceneObject& person = Scene::Get().Add("person");
    auto& agent = person.Add<NavMeshAgent>();
    agent.speed = speed;
    agent.angularSpeed = kPersonTurnSpeed;
    person.Add<WalkingClient>();

    auto& stride = person.Add<Stride>();
    stride.agent = agent;
    stride.animator = Assets::Get().Instantiate(model, person).Get<Animator>();
    return person;
}

SceneObject& BuildCitizen(const std::string& model, float speed) {
    SceneObject& person = BuildWalker(model, speed);
    // Relies on BuildWalker giving the person no child before the model.
    SceneObject& body = *person.Children().front();
    body.Add<ClientModel>().head = body.Child("head");
    return person;
}

StoreClient& BuildClient(const std::string& model, float speed) {
    SceneObject& person = BuildCitizen(model, speed);
    person.name = "client";
    auto& client = person.Add<StoreClient>();
    client.walkingClient = person.Get<WalkingClient>();
    client.clientModel = person.FindInChildren<ClientModel>();
    // Has to be set before BuildNegotiationsClient runs, since that puts its outline on the object
    // Pivot refers to.
    client.Pivot = client.clientModel->Object();

    SceneObject& bagHand = person.Child("hand_left");
    client.clientModel->ShoppingBag = Assets::Get().Instantiate("shopping_bag", bagHand);
    client.BoughtProductParent = bagHand.AddChild("bought_products");
    client.BoughtProductParent->SetLocalPosition(kBagMiddle);
    client.GymBandPos = person.Child("wrist_left");
    for (const char* hand : {"hand_left", "hand_right"}) {
        // The joint sits on the bone itself and takes the bone's name as its Id.
        auto& joint = person.Child(hand).Add<StoreClientGymMachineAccessoryJoint>();
        joint.Id = hand;
        joint.Joint = joint.Object();
        client.GymMachineAccessoryJoints.emplace_back(joint);
    }
    client.HandProductPos = person.Child("hand_right");
    client.MoneyPos = person.Child("hand_right");

    // Apart from the bones, so that the words do not bob with each step.
    client.InfoPos = person.AddChild("bubbles");
    client.InfoPos->SetPosition(person.Child("info").Position());
    client.negotiationsClient = BuildNegotiationsClient(client);
    return client;
}

SceneObject& BuildTalkCamera(SceneObject& person) {
    SceneObject& camera = person.AddChild("talk_camera");
    camera.SetActive(false);
    camera.SetLocalPosition(kTalkCameraPosition);
    camera.SetLocalEuler(kTalkCameraAngles);
    camera.Add<VirtualCamera>().fieldOfView = kTalkFieldOfView;
    return camera;
}

}  // namespace tallowin
