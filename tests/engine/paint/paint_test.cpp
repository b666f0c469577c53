/*
 * Checks that painters change the right texels of a texture on a skinned mesh, and that the
 * counter reports each channel's share of texels still at half or more. The fixture builds one
 * flat sheet whose texture starts out white, so untouched channels have a share of 1. Painters
 * take a point in the world and find the sheet themselves, while Mix works on the texture
 * directly. The expected texels are 8-bit values worked out from the strength of each operation.
 */
#include "engine/paint/channel_counter.h"
#include "engine/paint/painters.h"
#include "support/engine_test.h"

namespace tallowin {
namespace {

constexpr int kSheetTexels = 100;

// A white square of side 1 in the plane z = 0, hung on one bone. Texel (x, y) lies at (x, y) / 100.
class PaintTest : public EngineTest {
protected:
    PaintTest() {
        auto mesh = std::make_shared<Mesh>();
        // Using the corner as its own uv makes texel and position match, which the expected
        // coordinates below rely on.
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            mesh->vertices.push_back({.position = Vec3(corner, 0), .uv = corner});
            // Full weight on the only bone, so moving the bone moves the whole sheet.
            mesh->boneWeights.push_back({{}, {1, 0, 0, 0}});
            mesh->bounds.Add(Vec3(corner, 0));
        }
        mesh->indices = {0, 1, 2, 0, 2, 3};
        mesh->sections = {{0, 6}};
        mesh->inverseBinds = {Mat4(1)};
        sheet.Add<SkinnedMeshRenderer>(mesh, std::vector{std::make_shared<Material>()}).bones = {bone};
        texture.size = IVec2(kSheetTexels);
        texture.Clear();
        counter.texture = texture;
        paintable.Register(texture);
        paintable.Activate();
    }

    Rgba TexelAt(int x, int y) { return texture.Current()->Pixels().At(x, y); }

    SceneObject& bone = NewObject("bone");
    SceneObject& sheet = NewObject("sheet");
    PaintableTexture& texture = sheet.Add<PaintableTexture>();
    Paintable& paintable = sheet.Add<Paintable>();
    ChannelCounter& counter = sheet.Add<ChannelCounter>();
    SpherePainter sponge{{.channels = {1, 0, 0, 0}, .color = kBlack, .opacity = 0.8f, .radius = 0.2f}};
};

TEST_F(PaintTest, AStrokeFollowsThePoseAndChangesOnlyItsChannelWithinItsRadius) {
    bone.SetPosition({5, 0, 0});
    // The bone has carried the sheet to x = 5, so a stroke at its unposed place hits nothing.
    sponge.Paint({0.3f, 0.6f, 0});
    EXPECT_EQ(counter.Shares(), Vec4(1));

    // Empties the record of changes, so that the region read below comes from the next stroke
    // alone.
    texture.Current()->TakeChanges();
    sponge.Paint({5.3f, 0.6f, 0});
    // An opacity of 0.8 towards black leaves 255 * 0.2 = 51. The texel at 52 lies 0.22 from the
    // centre, outside the radius of 0.2.
    EXPECT_EQ(TexelAt(30, 60), (Rgba{51, 255, 255, 255}));
    EXPECT_EQ(TexelAt(52, 60), (Rgba{255, 255, 255, 255}));
    // The disc covers about 0.126 of the sheet, but only 0.09 is lost: the stroke fades towards
    // its rim, where texels stay above half.
    EXPECT_THAT(counter.Shares(), IsNear(Vec4(0.91f, 1, 1, 1), 0.005f));
    const Texture::Region toUpload = texture.Current()->TakeChanges();
    // The centre (30, 60) less and plus the radius of 20 texels.
    EXPECT_EQ(toUpload.min, IVec2(10, 40));
    EXPECT_EQ(toUpload.max, IVec2(50, 80));
}

TEST_F(PaintTest, OnlyTheAreaIsPaintedAndCountedAndOnlyByItsOwnGroup) {
    Bitmap leftHalf({2, 1});
    leftHalf.At(0, 0).r = 255;
    counter.mask = texture.localMask = std::make_shared<Texture>(leftHalf);
    paintable.Activate();
    // Wide enough to cover the whole sheet, so only the mask and the group can hold paint back.
    sponge.settings.radius = 9;
    sponge.settings.group = 1;
    sponge.Paint({});
    EXPECT_EQ(counter.Shares().r, 1);

    sponge.settings.group = 0;
    sponge.Paint({});
    EXPECT_EQ(counter.Shares().r, 0);
    // This texel is in the right half, which the mask keeps white and the counter leaves out.
    EXPECT_EQ(TexelAt(50, 50).r, 255);
}

TEST_F(PaintTest, AWholeChannelIsMixedWithinItsLimitsAndCountsFromHalfWay) {
    struct Row {
        MixTextureOp op;
        float amount;
        int green;
        float share;
    };
    // Each row goes on from the green the last one left: 0.49 gives 125, adding 2.55 gives 128,
    // and halving gives 64. The last two stop at 0 and 255. A share of 1 begins between 125 and
    // 128.
    for (const Row& row : {Row{MixTextureOp::Override, 0.49f, 125, 0}, Row{MixTextureOp::Add, 0.01f, 128, 1},
                           Row{MixTextureOp::Multiply, 0.5f, 64, 0}, Row{MixTextureOp::Subtract, 0.5f, 0, 0},
                           Row{MixTextureOp::Add, 2, 255, 1}}) {
        texture.Mix({0, row.amount, 0, 0}, row.op, {0, 1, 0, 0});
        EXPECT_EQ(TexelAt(7, 7).g, row.green);
        EXPECT_EQ(counter.Shares(), Vec4(1, row.share, 1, 1));
    }
}

TEST_F(PaintTest, AnOverrideSkipsOnlyAChannelThatAlreadyHoldsItsValueThroughout) {
    texture.Mix({0.2f, 0, 0, 0}, MixTextureOp::Override, {1, 0, 0, 0});
    const std::uint64_t overridden = texture.Revision();
    // Green differs but is not selected, and red already holds 0.2, so nothing is written and the
    // revision stays.
    texture.Mix({0.2f, 0.7f, 0, 0}, MixTextureOp::Override, {1, 0, 0, 0});
    EXPECT_EQ(texture.Revision(), overridden);

    // A new value in one of two channels, then a stroke: either makes the override write again.
    texture.Mix({0.2f, 0.7f, 0, 0}, MixTextureOp::Override, {1, 1, 0, 0});
    EXPECT_EQ(TexelAt(7, 7), (Rgba{51, 179, 255, 255}));
    sponge.settings.color = kWhite;
    // White paint lifts red above 0.2 around this point, so the same override may no longer be
    // skipped.
    sponge.Paint({0.3f, 0.6f, 0});
    texture.Mix({0.2f, 0, 0, 0}, MixTextureOp::Override, {1, 0, 0, 0});
    EXPECT_EQ(TexelAt(30, 60).r, 51);
    EXPECT_EQ(counter.Shares(), Vec4(0, 1, 1, 1));
}

TEST_F(PaintTest, ADecalLandsTheWayItIsTurned) {
    Bitmap picture({2, 2});
    picture.At(0, 0) = {0, 0, 255, 255};
    const DecalPainter decal{{.radius = 0.4f}, std::make_shared<Texture>(picture)};
    decal.Paint({0.5f, 0.5f, 0}, AngleAxis(180, kForward));
    // Half a turn carries the blue corner to the far side of the centre (50, 50), from (40, 60) to
    // (60, 40).
    EXPECT_EQ(TexelAt(60, 40), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(TexelAt(40, 60), (Rgba{255, 255, 255, 255}));
}

}  // namespace
}  // namespace tallowin
