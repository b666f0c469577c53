/*
 * Fills the scene with a large, busy shop: stocked cupboards, a pile of boxes, walking people and
 * vehicles on the workshop's lifts. The kinds of goods are made first, as the cupboards and boxes
 * are built from their meshes; the people come after the cupboards, since they walk from one to
 * the next. The navigation mesh is built once everything stands in its place. The cupboards are
 * handed back to the caller.
 */
#include "playtest/stand_in_shop.h"

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/text/world_label.h"
#include "game/core/layers.h"
#include "game/workshop/workshop_manager.h"
#include "plumix/list_extensions.h"

namespace tallowin {
namespace {

constexpr int kSections = 6;
constexpr int kCupboardRows = 5;  // Each is four cupboards wide, back to back.
constexpr float kStandInColumns[] = {-3.6f, -1.9f, 1.9f, 3.6f};
// One entry for each board of a cupboard, 75 units in all. Five rows of eight cupboards therefore
// hold 3000 products.
constexpr int kGoodsOnBoard[] = {19, 19, 19, 18};
constexpr int kKinds = 40;
constexpr int kBoxes = 60;
constexpr int kPeople = 12;
constexpr float kSimplifyDistance = 5;
constexpr float kWalkSpeed = 1.3f;

struct Kind {
    MeshPtr mesh;
    std::vector<MaterialPtr> materials;
};

// Each kind is a mesh of its own, as real products are.
std::vector<Kind> MakeKinds() {
    const char* models[] = {"goods_carton", "goods_bottle", "goods_can", "goods_sack"};
    std::vector<Kind> kinds;
    for (int kind = 0; kind < kKinds; ++kind) {
        const ModelNode& node = Assets::Get().GetModel(models[kind % std::size(models)]).nodes.front();
        // A copy, because the recolouring below would otherwise change the loaded model, and with
        // it every kind made from it.
        auto mesh = std::make_shared<Mesh>(*node.mesh);
        // Grows by one each time the four models have been gone through, and turns the colour
        // channels round: kind 5 is the bottle with shift 1, so its red comes from the model's
        // green. Kinds 0 and 12 look alike, as shift 3 is a full turn, yet have separate meshes.
        const int shift = kind / static_cast<int>(std::size(models));
        for (Vertex& vertex : mesh->vertices) {
            const Vec4 color = vertex.color;
            vertex.color = {color[shift % 3], color[(shift + 1) % 3], color[(shift + 2) % 3], 1};
        }
        kinds.push_back({mesh, node.materials});
    }
    return kinds;
}

void AddSolid(SceneObject& object, const Kind& kind) {
    object.Add<MeshRenderer>(kind.mesh, kind.materials);
    auto& collider = object.Add<BoxCollider>();
    collider.centre = kind.mesh->bounds.Centre();
    collider.size = kind.mesh->bounds.Size();
    object.SetLayer(kInteractableLayer);
}

void Stock(SceneObject& board, const Kind& kind, int count) {
    constexpr int kAcross = 10;
    for (int i = 0; i < count; ++i) {
        SceneObject& product = board.AddChild("product");
        // Ten across and centred on the board, with the integer division starting a new line
        // behind: unit 0 stands at x -0.621 and z 0.09, unit 18 at x 0.483 and z -0.08.
        product.SetLocalPosition({(i % kAcross - 4.5f) * 0.138f, 0, 0.09f - static_cast<float>(i / kAcross) * 0.17f});
        AddSolid(product, kind);
        product.Get<MeshRenderer>().simplifyDistance = kSimplifyDistance;
        product.Get<MeshRenderer>().castsShadow = false;
    }
    auto& price = board.AddChild("price").Add<WorldLabel>();
    price.Object().SetLocalPosition({0, -0.025f, 0.26f});
    price.size = {0.2f, 0.06f};
    price.SetText(fmt::format("${:.2f}", Random::Range(1.0f, 20.0f)));
}

std::vector<Ref<SceneObject>> BuildCupboards(const std::vector<Kind>& kinds) {
    std::vector<Ref<SceneObject>> cupboards;
    std::size_t boards = 0;
    for (int row = 0; row < kCupboardRows; ++row) {
        for (const float x : kStandInColumns) {
            for (const float side : {-1.0f, 1.0f}) {
                SceneObject& cupboard = Assets::Get().Instantiate("shelf");
                // The two sides stand 0.54 apart and face opposite ways: in row 0 they are at z
                // 7.53 and 8.07.
                cupboard.SetPose({x, 0, 7.8f + 2.75f * row + 0.27f * side}, LookRotation(kForward * side));
                for (int board = 0; board < std::ssize(kGoodsOnBoard); ++board) {
                    // The count runs on over all cupboards instead of starting again in each, so
                    // the 160 boards go through the 40 kinds four times.
                    Stock(cupboard.Child(fmt::format("board_{}", board)), kinds[boards++ % kKinds],
                          kGoodsOnBoard[board]);
                }
                cupboards.emplace_back(cupboard);
            }
        }
    }
    return cupboards;
}

void BuildBoxes(const Kind& carton, Vec3 bay) {
    const Vec3 size{0.55f, 0.35f, 0.45f};
    for (int i = 0; i < kBoxes; ++i) {
        SceneObject& box = Scene::Get().Add("box");
        // Dividing by the mesh's own size makes each box come out at the wanted size, whatever the
        // model measures.
        box.SetLocalScale(size / carton.mesh->bounds.Size());
        // Layers of twenty, five by four: box 27 is in the second layer, 0.36 up and 0.35 back
        // from the bay's middle. The extra centimetre keeps the boxes from touching when physics
        // starts.
        box.SetPosition(bay + Vec3(i % 5 - 2, i / 20, i / 5 % 4 - 1.5f) * Vec3(0.7f, size.y + 0.01f, 0.7f));
        AddSolid(box, carton);
        box.Add<RigidBody>();
    }
}

// Goes from one cupboard to another for ever.
class Browser : public Component {
public:
    Ref<NavMeshAgent> agent;
    std::vector<Ref<SceneObject>> cupboards;

    void FrameTick() override {
        // A new goal is picked only when the last path is over; doing it every frame would keep
        // them from arriving anywhere.
        if (agent->HasPath()) return;
        agent->SetPath(
            agent->CalculatePath(ListExtensions::RandomItem(cupboards)->Child("client_position").Position()));
    }
};

void BuildPeople(const std::vector<Ref<SceneObject>>& cupboards) {
    for (int i = 0; i < kPeople; ++i) {
        SceneObject& person = Assets::Get().Instantiate("person_farmer");
        // Lined up along the middle aisle, from z 2 to 18.5, so that nobody starts inside a
        // cupboard.
        person.SetPosition({0, 0, 2.0f + 1.5f * static_cast<float>(i)});
        person.Get<Animator>().Play("walk");
        auto& browser = person.Add<Browser>();
        browser.agent = person.Add<NavMeshAgent>();
        browser.agent->speed = kWalkSpeed;
        browser.cupboards = cupboards;
    }
}

// The workshop open, with a vehicle on every lift.
void BuildJobVehicles() {
    WorkshopManager& workshop = WorkshopManager::Instance();
    workshop.SetWorkshopActiveInstant(true);
    for (int lift = 0; lift < std::ssize(workshop.jobVehiclePoints); ++lift) {
        int point = lift;
        // Wraps round when there are more lifts than models: with three models, the fourth lift
        // gets the first again. With lifts to fill, the list of models must not be empty, or this
        // divides by zero.
        int model = lift % static_cast<int>(workshop.jobVehiclePrefabs.size());
        int colour = lift;
        workshop.SpawnVehicleToJob(point, model, colour);
    }
}

}  // namespace

std::vector<Ref<SceneObject>> BuildStandInShop() {
    const auto point = [](const char* name) { return Scene::Get().FindObject(name)->Position(); };
    const std::vector<Kind> kinds = MakeKinds();
    const auto cupboards = Scene::Spawn([&] {
        const Vec3 section = point("wall_next") - point("wall_base");
        // The distance between the two markers is the length of one section, so the wall ends up
        // six of them beyond its base.
        Scene::Get().FindObject("movable_wall")->SetPosition(point("wall_base") + section * float{kSections});
        BuildBoxes(kinds.front(), point("delivery_bay"));
        const auto built = BuildCupboards(kinds);
        BuildPeople(built);
        BuildJobVehicles();
        return built;
    });
    // Comes after the spawning, so that the mesh takes in the moved wall and the new cupboards;
    // built earlier, it would lead people through them.
    Scene::Get().Find<NavMeshSurface>()->Build();
    return cupboards;
}

}  // namespace tallowin
