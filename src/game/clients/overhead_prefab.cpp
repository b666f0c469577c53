#include "game/clients/overhead_prefab.h"

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/world_quads.h"
#include "engine/scene/scene.h"
#include "game/clients/client_cloud.h"
#include "game/core/helpers/movers.h"
#include "game/core/utils.h"

namespace tallowin {
namespace {

constexpr float kOverheadHeight = 2.05f;
constexpr float kOverheadBob = 0.06f;
constexpr float kOverheadBobTime = 0.8f;
constexpr float kOverheadPopTime = 0.3f;
const Vec2 kCloudPictureSize{0.45f, 0.38f};

class OverheadSign : public Component {
public:
    void OnFirstFrame() override {
        Object().SetLocalScale(Vec3{});
        Tween::Scale(*this, Vec3(1), kOverheadPopTime).SetEase(Ease::OutBack);
    }

    // After the client has turned.
    void LateTick() override {
        const Vec3 eyes = Utils::GetMainCamera().Object().Position();
        Object().LookAt({eyes.x, Object().Position().y, eyes.z});
    }
};

}  // namespace

SceneObject& BuildOverheadSign(const std::string& model) {
    SceneObject& feet = Scene::Get().Add("overhead_sign");
    SceneObject& sign = Assets::Get().Instantiate(model, feet);
    sign.Add<OverheadSign>();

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
