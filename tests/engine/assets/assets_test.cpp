/*
 * Checks that model files, pictures and JSON data come out of loading as the game needs them, and
 * that bad input is refused with a FatalError. Some tests use the game's own models, going from
 * Assets through BuildModelInstance to a posed scene object; others feed ParseGltf bytes that are
 * built or damaged in memory. Loading turns the file's space into the game's by mirroring X, which
 * several expected values below depend on.
 */
#include "engine/assets/assets.h"

#include <nlohmann/json.hpp>

#include "engine/animation/animator.h"
#include "engine/assets/gltf_loader.h"
#include "engine/assets/image_file.h"
#include "engine/assets/model_instance.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/random.h"
#include "platform/fatal_error.h"
#include "support/engine_test.h"

namespace tallowin {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using AssetsTest = EngineTest;

// Three things must agree after the change of space: the side the right hand is on, the winding of
// the triangles and the skinning. The clip then has to bring the hand forward, towards positive Z.
TEST_F(AssetsTest, AModelArrivesInGameSpaceTheRightWayOut) {
    SceneObject& person = Assets::Get().Instantiate("person_farmer");
    EXPECT_GT(person.Child("hand_right").Position().x, 0.1f);

    const auto& body = *person.FindInChildren<SkinnedMeshRenderer>();
    const Mesh& mesh = *body.GetMesh();
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int offset) { return mesh.vertices[mesh.indices[i + offset]].position; };
        // Adds six times the signed volume of the tetrahedron between the origin and each
        // triangle. The sum is positive when the triangles face outwards; mirroring an axis
        // without reversing their winding would make it negative.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2)));
    }
    EXPECT_GT(volume, 0);
    // At rest each bone's matrix cancels its inverse bind, so a point must come back unchanged.
    for (const Mat4& skin : body.SkinMatrices()) EXPECT_THAT(skin * Vec4(1, 2, 3, 1), IsNear(Vec4(1, 2, 3, 1)));

    person.Get<Animator>().Play("give");
    RunFor(1);
    const Vec3 offered = person.Child("hand_right").Position();
    EXPECT_GT(offered.x, 0);
    EXPECT_GT(offered.z, 0.3f);
}

TEST_F(AssetsTest, PartsThatAModelRepeatsShareOneMesh) {
    const Model& stable = Assets::Get().GetModel("stable_3");
    const auto meshOf = [&](std::string_view name) {
        return std::ranges::find(stable.nodes, name, &ModelNode::name)->mesh;
    };
    // Two nodes without a mesh would compare equal below, so the first door must be known to have
    // one.
    ASSERT_TRUE(meshOf("door_0"));
    EXPECT_EQ(meshOf("door_7"), meshOf("door_0"));
    EXPECT_NE(meshOf("roof"), meshOf("door_0"));
}

TEST_F(AssetsTest, AHorsesFarLookFollowsItsBonesInPlaceOfTheCoat) {
    SceneObject& horse = NewObject("horse");
    BuildModelInstance(horse, Assets::Get().GetModel("horses/bay"), {{"interactable", kDefaultLayer}});
    const auto& coat = horse.Child("coat").Get<SkinnedMeshRenderer>();
    ASSERT_TRUE(coat.coarseMesh);
    EXPECT_LT(coat.coarseMesh->indices.size(), coat.GetMesh()->indices.size() / 2);
    // Equal inverse binds let the same bone matrices pose either mesh.
    EXPECT_EQ(coat.coarseMesh->inverseBinds, coat.GetMesh()->inverseBinds);
    EXPECT_EQ(coat.MeshAt(coat.coarseDistance + 1), coat.coarseMesh);
    // The switch lies strictly beyond the distance: exactly at it the full mesh is still used.
    EXPECT_EQ(coat.MeshAt(coat.coarseDistance), coat.GetMesh());
    EXPECT_FALSE(horse.Child("coat_far").Find<MeshRenderer>()) << "it is drawn only as the coat's far look";
}

// A model file of one node, "bone", resting at (1, 2, 3), and one clip over a second, "hold", that keys its place where
// it rests, keys a quarter turn about Y on both keys, and grows it from 1 to 2.
std::string HeldBoneFile() {
    // Laid out as the buffer views cut it: 2 times at byte 0, 2 positions at 8, 2 quaternions in
    // x, y, z, w order at 32 and 2 scales at 64. That makes 22 floats, or 88 bytes, so changing a
    // key count means moving the offsets after it.
    const std::vector<float> numbers{0,          1, 1,          2, 3,          1, 2, 3, 0, 0.7071068f, 0,
                                     0.7071068f, 0, 0.7071068f, 0, 0.7071068f, 1, 1, 1, 2, 2,          2};
    std::string bin(reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof(float));
    // Doubled braces come out of fmt as single ones; the one real placeholder takes the buffer's
    // length.
    std::string json = fmt::format(
        R"({{"asset":{{"version":"2.0"}},"scene":0,"scenes":[{{"nodes":[0]}}],)"
        R"("nodes":[{{"name":"bone","translation":[1,2,3]}}],"buffers":[{{"byteLength":{}}}],)"
        R"("bufferViews":[{{"buffer":0,"byteOffset":0,"byteLength":8}},{{"buffer":0,"byteOffset":8,"byteLength":24}},)"
        R"({{"buffer":0,"byteOffset":32,"byteLength":32}},{{"buffer":0,"byteOffset":64,"byteLength":24}}],)"
        R"("accessors":[{{"bufferView":0,"componentType":5126,"count":2,"type":"SCALAR"}},)"
        R"({{"bufferView":1,"componentType":5126,"count":2,"type":"VEC3"}},)"
        R"({{"bufferView":2,"componentType":5126,"count":2,"type":"VEC4"}},)"
        R"({{"bufferView":3,"componentType":5126,"count":2,"type":"VEC3"}}],)"
        R"("animations":[{{"name":"hold","samplers":[{{"input":0,"output":1}},{{"input":0,"output":2}},)"
        R"({{"input":0,"output":3}}],"channels":[{{"sampler":0,"target":{{"node":0,"path":"translation"}}}},)"
        R"({{"sampler":1,"target":{{"node":0,"path":"rotation"}}}},{{"sampler":2,"target":{{"node":0,"path":"scale"}}}}]}}]}})",
        bin.size());
    // A glTF chunk must end on a multiple of 4 bytes, and JSON is padded with spaces: 1001 bytes
    // would become 1004. The binary part needs no padding at 88.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // The total counts the 12-byte file header and an 8-byte head before each chunk. The chunk
    // name "BIN\0" is given its length of 4, as its closing zero would otherwise be lost.
    return "glTF" + word(2) + word(static_cast<std::uint32_t>(12 + 8 + json.size() + 8 + bin.size())) +
           word(static_cast<std::uint32_t>(json.size())) + "JSON" + json +
           word(static_cast<std::uint32_t>(bin.size())) + std::string("BIN\0", 4) + bin;
}

// The position track repeats the resting place and is dropped. The rotation has two equal keys
// that differ from rest, so it stays as a single value, and only the growing scale keeps both
// keys.
TEST_F(AssetsTest, AClipKeepsOnlyTheTracksThatMoveYetPosesAsItsFileSays) {
    const Model model = ParseGltf(HeldBoneFile());
    ASSERT_EQ(model.clips.size(), 1);
    const AnimationClip& clip = *model.clips.front();
    EXPECT_EQ(clip.length, 1);
    ASSERT_EQ(clip.tracks.size(), 2);
    EXPECT_EQ(clip.tracks[0].property, AnimationClip::Property::Rotation);
    EXPECT_EQ(clip.tracks[0].values.size(), 1);
    EXPECT_EQ(clip.tracks[1].values.size(), 2);

    SceneObject& root = NewObject();
    BuildModelInstance(root, model, {});
    SceneObject& bone = root.Child("bone");
    // Pushed aside by something else, it goes back to where the clip holds it.
    bone.SetLocalPosition({});
    root.Get<Animator>().Play("hold");
    RunFor(0.5);
    // The file's (1, 2, 3) with X mirrored. This comes from the resting place, as the clip no
    // longer has a position track.
    EXPECT_THAT(bone.LocalPosition(), IsNear(Vec3(-1, 2, 3)));
    // In the file a quarter turn about Y takes +Z to +X; mirrored, it ends at -X.
    EXPECT_THAT(bone.LocalRotation() * kForward, IsNear(-kRight));
    // Halfway through the one-second clip the scale is midway between 1 and 2, give or take a
    // frame.
    EXPECT_THAT(bone.LocalScale(), IsNear(Vec3(1.5f), 0.02f));
}

TEST_F(AssetsTest, AMissingFileIsNamed) {
    EXPECT_THAT([] { Assets::Get().GetModel("unicorn"); }, ThrowsMessage<FatalError>(HasSubstr("models/unicorn.glb")));
}

TEST_F(AssetsTest, ADamagedModelLoadsOrIsRefusedButNeverCrashes) {
    const std::string whole = Assets::Get().Read("models/person_farmer.glb");
    // Nothing at all, one byte less than the 12-byte header, a cut 10 bytes into the JSON, and
    // half the file.
    for (const std::size_t length : {std::size_t{0}, std::size_t{11}, std::size_t{30}, whole.size() / 2}) {
        EXPECT_THROW(ParseGltf(whole.substr(0, length)), FatalError) << length;
    }

    // Other digits keep the JSON well-formed while its counts, offsets and indices go wrong.
    const std::size_t jsonEnd = whole.find("BIN");
    // The fixed seed damages the file the same way on every run, so a failure can be repeated.
    RandomStream random(1);
    int refused = 0;
    for (int round = 0; round < 40; ++round) {
        std::string damaged = whole;
        for (int change = 0; change < 8; ++change) {
            // Byte 20 is where the JSON text begins, after the file header and the first chunk
            // head. Zeros are neither picked nor written, since a leading zero would make a number
            // malformed.
            const std::size_t at = damaged.find_first_of("123456789", random.Range(20, static_cast<int>(jsonEnd)));
            damaged[at] = static_cast<char>('1' + random.Range(0, 9));
        }
        try {
            // Loading despite the damage is fine, and so is a FatalError; another exception
            // escapes and fails the test.
            ParseGltf(damaged);
        } catch (const FatalError&) {
            ++refused;
        }
    }
    // Guards the test itself: if no round were refused, the damage would not be reaching anything
    // that matters.
    EXPECT_GT(refused, 0);
}

TEST(ImageFileTest, APictureSurvivesItsFileAndGarbageIsRefused) {
    Bitmap picture({2, 1});
    // The second pixel is half transparent, so the comparison also shows that alpha is kept and
    // leaves the colours alone.
    picture.pixels = {{200, 100, 50, 255}, {64, 32, 0, 128}};
    EXPECT_EQ(DecodeImage(EncodePng(picture)).pixels, picture.pixels);
    EXPECT_THROW(DecodeImage("not a picture"), FatalError);
}

TEST(DataNodeTest, AComplaintNamesTheFileAndTheField) {
    // The id of 1e12 is whole but too large for a 32-bit int, so Int must refuse it and not cut it
    // short.
    const DataNode data(Json::parse(R"({"goods": [{"price": 2.5}, {"price": 0, "id": 1e12}]})"), "shop.json");
    const std::vector<DataNode> goods = data["goods"].Items();
    EXPECT_EQ(goods[0]["price"].Positive(), 2.5f);

    // The path in a message grows with each step taken, through keys and list positions, while the
    // root is simply called the file. A missing field already throws at the lookup, before a value
    // is read.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { goods[1]["price"].Positive(); }, "shop.json: goods[1].price must be above zero"},
        {[&] { goods[1]["id"].Int(); }, "shop.json: goods[1].id must be a whole number"},
        {[&] { goods[0]["id"]; }, "shop.json: goods[0].id is missing"},
        {[&] { data.Items(); }, "shop.json: the file must be a list"},
    };
    for (const auto& [read, message] : cases) EXPECT_THAT(read, ThrowsMessage<FatalError>(message));
}

}  // namespace
}  // namespace tallowin
