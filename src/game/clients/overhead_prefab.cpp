#include "game/clients/overhead_prefab.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_quads.h"
#include "engine/scene/scene.h"
#include "game/clients/client_cloud.h"
#include "game/core/helpers/clear_view.h"
#include "game/core/helpers/movers.h"
#include "game/core/utils.h"

namespace tallowin {
namespace {

constexpr float kOverheadHeight = 2.05f;
constexpr float kOverheadBob = 0.06f;
constexpr float kOverheadBobTime = 0.8f;
constexpr float kOverheadPopTime = 0.3f;
const Vec2 kCloudPictureSize{0.45f, 0.38f};
// The top of the view is clear above a client, between the money and the level. Coming down more would hide the face.
constexpr float kNoTopBand = 0.02f;
constexpr float kLongestDrop = 0.2f;

// Turns to the player, and comes down a little for one who stands so close that its top would leave the view.
class OverheadSign : public Component {
public:
    // How far the model reaches above its origin.
    float height = 0;

    void OnFirstFrame() override {
        Object().SetLocalScale(Vec3{});
        Tween::Scale(*this, Vec3(1), kOverheadPopTime).SetEase(Ease::OutBack);
    }

    // After the client has turned.
    void LateTick() override {
        const Vec3 eyes = Utils::GetMainCamera().Object().Position();
        Object().LookAt({eyes.x, Object().Position().y, eyes.z});
        // Its parent does the coming down, since the bob moves the sign itself. Reckoned from where the top would be
        // without it.
        SceneObject& lowering = *Object().Parent();
        const Vec3 top = lowering.Parent()->Position() + kUp * (Object().LocalPosition().y + height);
        lowering.SetLocalPosition(-kUp * DropIntoView(top, kNoTopBand, kLongestDrop));
    }
};

}  // namespace

SceneObject& BuildOverheadSign(const std::string& model) {
    SceneObject& feet = Scene::Get().Add("overhead_sign");
    SceneObject& sign = Assets::Get().Instantiate(model, feet.AddChild("lowering"));
    auto& overhead = sign.Add<OverheadSign>();
    for (const MeshRenderer* renderer : sign.FindAllInChildren<MeshRenderer>()) {
        overhead.height = std::max(overhead.height, renderer->GetMesh()->bounds.max.y);
    }

    auto& bob = sign.Add<MoveTween>();
    bob.localMove = true;
    bob.startPosition = kUp * kOverheadHeight;
    bob.targetPosition = kUp * (kOverheadHeight + kOverheadBob);
    bob.duration = kOverheadBobTime;
    bob.loop = true;
    return feet;
}

SceneObject& BuildClientCloud() {
    SceneObject& cloud = BuildOverheadSign("thought_cloud");
    cloud.Add<ClientCloud>().objectSpriteRenderer = cloud.Child("content").Add<WorldPicture>(kCloudPictureSize);
    return cloud;
}

}  // namespace tallowin
