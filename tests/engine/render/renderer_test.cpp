/*
 * Renders small scenes in an offscreen context and checks single pixels of the captured picture,
 * along with counts of draw calls, triangles and resident meshes and textures. The usual test adds
 * boxes of known colour, calls Shoot, which steps the engine, captures and returns the counts, and
 * then finds its pixels by projecting world points through the camera. The pixel helpers read the
 * last capture, so a change in the scene shows up after the next one. Tests of the counts compare
 * two frames, so that whatever a frame costs anyway drops out.
 */
#include "engine/render/renderer.h"

#include <fstream>

#include "engine/render/camera.h"
#include "engine/render/lights.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality.h"
#include "engine/render/room.h"
#include "engine/render/shapes.h"
#include "engine/render/world_quads.h"
#include "platform/fatal_error.h"
#include "platform/offscreen_context.h"
#include "support/engine_test.h"

namespace tallowin {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
// Six faces of two triangles; the expected triangle counts are built from this.
constexpr int kCubeTriangles = 12;

// Without lighting a surface shows its own colour, so a pixel can be compared with it directly. An
// alpha below 1 also marks the material as transparent, which makes it blend.
MaterialPtr Unlit(Color color) {
    return std::make_shared<Material>(Material{.color = color, .transparent = color.a < 1, .unlit = true});
}

Color ToColor(Rgba pixel) {
    return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
}

MATCHER_P(Looks, color, "") {
    *result_listener << "which is " << testing::PrintToString(arg.ToVec4());
    // The distance runs over all four channels, alpha included. A single channel may be off by
    // about 15 steps of 255 before the match fails.
    return glm::distance(arg.ToVec4(), color.ToVec4()) < 0.06f;
}

// The camera stands at the origin and looks along +Z.
class RendererTest : public EngineTest {
protected:
    // The engine lets go of the graphics card while the context is still there.
    ~RendererTest() override { engine.reset(); }

    // The boxes share the mesh in cube, so a test that assigns another mesh to it first gets boxes
    // of that shape.
    MeshRenderer& AddBox(Vec3 position, MaterialPtr material, Vec3 size = Vec3(1)) {
        SceneObject& object = NewObject("box", position);
        object.SetLocalScale(size);
        return object.Add<MeshRenderer>(cube, std::vector{std::move(material)});
    }

    // White ground under a slanting sun, seen from straight above.
    Sun& LookDownOnGround() {
        // The ground is 1 m thick and centred at -0.5, which puts its upper face at y = 0.
        AddBox({0, -0.5f, 0}, matte, {20, 1, 20}).isStatic = true;
        camera.Object().SetPose({0, 12, 0}, FromEuler({90, 0, 0}));
        auto& sun = NewObject("sun").Add<Sun>();
        // The sunlight falls at 45 degrees towards +X, so a thing at height h throws its shadow h
        // metres along X: a box at (0, 3, 0) darkens the ground around (3, 0, 0).
        sun.Object().LookAt({1, -1, 0});
        return sun;
    }

    // Three pieces of still scenery side by side, 6 m ahead, each with a mesh of its own.
    std::vector<MeshRenderer*> AddSceneryRow(const MaterialPtr& material) {
        std::vector<MeshRenderer*> pieces;
        for (const float x : {-1.5f, 0.0f, 1.5f}) {
            SceneObject& object = NewObject("piece", {x, 0, 6});
            // Each piece gets a new mesh, so if they are drawn in one call, it is because they
            // were merged and not because they are copies of one mesh.
            pieces.push_back(&object.Add<MeshRenderer>(MakeCube(), std::vector{material}));
            pieces.back()->isStatic = true;
        }
        return pieces;
    }

    RenderStats Shoot() {
        // The step comes before the capture so that the picture shows what the test has just
        // moved, added or switched.
        Step();
        shot = engine->Capture();
        return engine->GetRenderer().Stats();
    }
    Color PixelAt(Vec2 point) const {
        // Points count upwards from the bottom of the screen while the bitmap's rows count
        // downwards from the top, so y = 0 is the last row.
        return ToColor(shot.At(static_cast<int>(point.x), shot.size.y - 1 - static_cast<int>(point.y)));
    }
    Color SeenAt(Vec3 point, Vec2 offset = {}) const {
        // The camera's present pose is used, not the one at the time of the capture, so the camera
        // must not move between Shoot and this. The offset is in pixels, with y pointing up.
        return PixelAt(Vec2(camera.WorldToScreenPoint(point)) + offset);
    }
    // One channel is enough for the matte grey things this is used on.
    float BrightnessAt(Vec3 point) const { return SeenAt(point).g; }

    // This is destroyed before anything in the base class, which is why the destructor has to let
    // go of the engine first.
    OffscreenContext context{64, 64};
    Camera& camera = NewObject("camera").Add<Camera>();
    MeshPtr cube = MakeCube();
    MaterialPtr matte = std::make_shared<Material>(Material{.color = Color::Hex(0xC0C0C0)});
    Bitmap shot;
};

TEST_F(RendererTest, RightIsRightUpIsUpAndOnlyFrontFacesShowAtAnySizeAndQuality) {
    AddBox({2, 0, 5}, Unlit(kRed));
    AddBox({0, 2, 5}, Unlit(kGreen));
    // Seen from within, so it must not hide the others; a mirrored matrix must not turn it inside out.
    AddBox({}, Unlit(kBlue), Vec3(3));
    AddBox({}, Unlit(kBlue), {-2, 2, 2});

    // The second size is odd both ways and is drawn at two quality levels, so that rounding in the
    // size of the picture would show.
    for (const auto& [size, level] : {std::pair{IVec2(1280, 720), 1}, {IVec2(333, 201), 1}, {IVec2(333, 201), 0}}) {
        events.Push(ResizeEvent{size.x, size.y});
        Quality::Get().SetLevel(level);
        Shoot();
        // The pixel lookups below count from this size, so the test stops here if it is wrong.
        ASSERT_EQ(shot.size, size);
        const Vec2 centre = Vec2(size) / 2.0f;
        // Close to where something 2 m off the axis and 5 m ahead appears. It is a share of the
        // height alone, since the field of view is measured from top to bottom and the width does
        // not change the scale.
        const float twoMetres = 0.35f * static_cast<float>(size.y);
        EXPECT_THAT(PixelAt(centre + Vec2(twoMetres, 0)), Looks(kRed));
        EXPECT_THAT(PixelAt(centre + Vec2(0, twoMetres)), Looks(kGreen));
    }
}

TEST_F(RendererTest, ShadowsFollowWhatMovesAndWhatIsKept) {
    LookDownOnGround();
    MeshRenderer& kept = AddBox({0, 3, 3}, matte);
    kept.isStatic = true;
    MeshRenderer& moving = AddBox({0, 3, 0}, matte);
    const int firstTriangles = Shoot().triangles;
    // Both shadows fall around x = 3, so this spot on the other side stays in the sun and serves
    // as the measure for shade.
    const float sunlit = BrightnessAt({-4, 0, 0});
    const auto shaded = [&](Vec3 point) { return BrightnessAt(point) < sunlit * 0.85f; };
    EXPECT_TRUE(shaded({3, 0, 3}));
    EXPECT_TRUE(shaded({3, 0, 0}));
    // This point is on the upper face of the moving box, which itself casts a shadow.
    EXPECT_NEAR(BrightnessAt({0, 3.5f, 0}), sunlit, 0.01f) << "a surface must not shadow itself";

    // The two shadows now overlap: the kept box's is centred on z = 3 and this one's on z = 2.6.
    // Whatever is drawn for the moving box must not damage the kept shadow beneath it.
    moving.Object().SetPosition({0, 3, 2.6f});
    EXPECT_EQ(Shoot().triangles, firstTriangles - 2 * kCubeTriangles) << "the ground and the static box are kept";
    EXPECT_FALSE(shaded({3, 0, 0}));
    moving.SetEnabled(false);
    Shoot();
    EXPECT_TRUE(shaded({3, 0, 3})) << "the kept shadow outlasts one that passed over it";

    // Being static does not pin the box down: when it is moved all the same, its kept shadow must
    // be drawn afresh at the new place.
    kept.Object().SetPosition({0, 3, -3});
    Shoot();
    EXPECT_FALSE(shaded({3, 0, 3}));
    EXPECT_TRUE(shaded({3, 0, -3}));

    // The low level has no shadows at all, which is why tests that count calls or triangles choose
    // it.
    Quality::Get().SetLevel(Quality::kLow);
    Shoot();
    EXPECT_FALSE(shaded({3, 0, -3}));
}

TEST_F(RendererTest, NightIsBlueButLampsAndRoomsStayBright) {
    Sun& sun = LookDownOnGround();
    const Vec3 lampLit{-6, 0.1f, 0}, open{0, 0.1f, 5}, indoors{6, 0.1f, 0};
    for (const Vec3& tile : {lampLit, open, indoors}) AddBox(tile, matte, {1, 0.1f, 1});
    // The lamp hangs 2 m above its tile. The open tile is about 8 m from it, beyond the range of
    // 6, so it can serve as the unlit comparison.
    auto& lamp = NewObject("lamp", lampLit + kUp * 2.0f).Add<Lamp>();
    lamp.range = 6;
    lamp.nightOnly = true;
    auto& room = NewObject("room", indoors + kUp).Add<Room>();
    room.size = Vec3(3);
    // The room is centred 1 m above the tile and 3 m high, so its ceiling is 2.5 m above the tile.
    // The skylight lies exactly there, and its 3 by 3 opening takes up the whole ceiling, through
    // which the camera looks in.
    SceneObject& skylight = NewObject("skylight", indoors + kUp * 2.5f);
    skylight.SetEuler({90, 0, 0});
    room.openings = {{skylight, {3, 3}}};

    Shoot();
    EXPECT_THAT(SeenAt(lampLit), Looks(SeenAt(open))) << "the lamp is off by day";
    const Color indoorsByDay = SeenAt(indoors);
    EXPECT_GT(indoorsByDay.g, 0.6f);

    // Night is a sun without strength; the sun object stays in the scene.
    sun.intensity = 0;
    Shoot();
    // Dark, but not black: the open ground must still be readable at night.
    EXPECT_THAT(BrightnessAt(open), testing::AllOf(testing::Gt(0.2f), testing::Lt(0.4f)));
    EXPECT_GT(SeenAt(open).b, SeenAt(open).r * 1.3f);
    EXPECT_GT(BrightnessAt(lampLit), 0.55f);
    // The room's light does not depend on the sun, so the tile looks as it did by day.
    EXPECT_THAT(SeenAt(indoors), Looks(indoorsByDay));
}

TEST_F(RendererTest, AnOutlineHasItsWidthAllRoundAndShowsThroughWallsOnlyInModeAll) {
    auto& outline = AddBox({0, 0, 5}, Unlit(kRed)).Object().Add<Outline>();
    outline.color = kGreen;
    outline.width = 8;
    Shoot();
    // Three pixels inside the right edge the box still shows its own colour, so the outline grows
    // outwards.
    EXPECT_THAT(SeenAt({0.5f, 0, 4.5f}, {-3, 0}), Looks(kRed));
    // Two edges and two corners. The way is halved to reach the rim of the front face, 0.5 m from
    // its middle, and normalized so that the distance in pixels is the same on the diagonals.
    for (const Vec2& way : {Vec2(1, 0), Vec2(0, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const Vec3 rim(way / 2.0f, 4.5f);
        // With a width of 8, a pixel 5 out is within the outline and one 11 out is beyond it.
        EXPECT_THAT(SeenAt(rim, glm::normalize(way) * 5.0f), Looks(kGreen));
        EXPECT_THAT(SeenAt(rim, glm::normalize(way) * 11.0f), testing::Not(Looks(kGreen)));
    }

    // This wall stands between the camera and the outlined box and covers both the box and its
    // outline.
    AddBox({0, 0, 2}, Unlit(kBlue));
    Shoot();
    EXPECT_THAT(SeenAt({0.5f, 0, 4.5f}, {4, 0}), Looks(kGreen));
    outline.mode = Outline::Mode::Visible;
    Shoot();
    EXPECT_THAT(SeenAt({0.5f, 0, 4.5f}, {4, 0}), Looks(kBlue));
}

TEST_F(RendererTest, TheOverlayCameraDrawsItsLayerOverAWallWithItsOwnFieldOfView) {
    constexpr Layer kCarried = 7;
    AddBox({0, 0, 2}, Unlit(kBlue), {9, 9, 1});
    AddBox({1, 0, 5}, Unlit(kRed), Vec3(0.3f)).Object().SetLayer(kCarried);
    // Each layer goes to one camera alone: were the main one to draw the carried box as well, the
    // wall would hide it there and the test would prove less.
    camera.layers = ~MaskOf(kCarried);
    auto& overlay = camera.Object().AddChild("tools").Add<Camera>();
    overlay.isOverlay = true;
    overlay.layers = MaskOf(kCarried);
    overlay.fieldOfView = 30;
    Shoot();
    // The same world point lands on different pixels for the two cameras, since the overlay's
    // narrower view magnifies. The overlay's own projection has to be used to find the red box,
    // and at the main camera's pixel there is just the wall.
    EXPECT_THAT(PixelAt(overlay.WorldToScreenPoint({1, 0, 5})), Looks(kRed));
    EXPECT_THAT(SeenAt({1, 0, 5}), Looks(kBlue));
}

TEST_F(RendererTest, CopiesShareACallAndFarOnesBecomePlainBoxesOfTheirColour) {
    Quality::Get().SetLevel(Quality::kLow);
    const RenderStats empty = Shoot();
    const MaterialPtr red = Unlit(kRed);
    std::vector<MeshRenderer*> row;
    for (int i = 0; i < 10; ++i) {
        row.push_back(&AddBox({static_cast<float>(i) * 0.1f, 0, 20}, red));
        // These share mesh and material with the row, so leaving them out has to happen for each
        // copy and not for the group as a whole.
        AddBox({0, 0, -5}, red);
    }
    RenderStats stats = Shoot();
    EXPECT_EQ(stats.drawCalls - empty.drawCalls, 1);
    EXPECT_EQ(stats.triangles - empty.triangles, 10 * kCubeTriangles) << "those behind the camera are left out";

    // A different material cannot go into the shared call, so this box needs a second one.
    row.back()->SetMaterials({Unlit(kGreen)});
    EXPECT_EQ(Shoot().drawCalls - empty.drawCalls, 2);

    // The boxes stand 20 m away, beyond this distance, so they all turn into plain boxes. One
    // visible face of two triangles each makes 20 in place of 120.
    for (MeshRenderer* box : row) box->simplifyDistance = 10;
    EXPECT_EQ(Shoot().triangles - empty.triangles, 10 * 2) << "seen head on, one face is enough";
    EXPECT_THAT(SeenAt({-0.2f, 0, 20}), Looks(kRed));
    EXPECT_THAT(SeenAt({1.28f, 0, 19.6f}), Looks(kGreen));
}

TEST_F(RendererTest, APlainBoxShowsItsColourFromEveryAngleAndInAMirror) {
    Quality::Get().SetLevel(Quality::kLow);
    struct Case {
        Vec3 euler;
        Vec3 scale;
        Color color;
    };
    // Turned so that one, two or three faces show, and the faces' order comes out either way round.
    const Case cases[] = {{{0, 0, 0}, Vec3(1), kRed},
                          {{0, 40, 0}, Vec3(1), kGreen},
                          {{35, -50, 0}, Vec3(1), kBlue},
                          {{-30, 20, 10}, {1, 0.5f, 2}, kRed},
                          {{20, 70, -15}, {-1, 1, 1}, kGreen}};
    std::vector<Vec3> places;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Five places 3 m apart, from x = -6 to 6, all beyond the simplify distance set below.
        places.push_back({(static_cast<float>(i) - 2) * 3, 0, 20});
        MeshRenderer& box = AddBox(places.back(), Unlit(cases[i].color), cases[i].scale * 1.5f);
        box.Object().SetEuler(cases[i].euler);
        box.simplifyDistance = 10;
    }
    Shoot();
    // A box stands in lit, whatever it stands for, so only its hue is sure; the sky behind is pale.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Vec4 seen = SeenAt(places[i]).ToVec4();
        const Vec4 own = cases[i].color.ToVec4();
        // For a red box this is the red channel, and the next line adds up green and blue. That
        // way the hue is tested whatever the brightness.
        EXPECT_GT(glm::dot(Vec3(seen), Vec3(own)), 0.5f) << "box " << i;
        EXPECT_LT(glm::dot(Vec3(seen), 1.0f - Vec3(own)), 0.15f) << "box " << i;
    }
}

TEST_F(RendererTest, FarAwayTheCoarseLookIsDrawnInItsPlaceAndItAlwaysCastsTheShadow) {
    LookDownOnGround();
    // The same box twice over, so that it has twice the triangles of its coarse look.
    auto fine = MakeCube();
    fine->indices.insert(fine->indices.end(), fine->indices.begin(), fine->indices.end());
    fine->sections = {{0, static_cast<std::uint32_t>(fine->indices.size())}};
    auto& box = NewObject("box", {0, 3, 0}).Add<MeshRenderer>(fine, std::vector{matte});
    Shoot();  // Which draws the kept shadows too.
    const int onlyFine = Shoot().triangles;
    const float sunlit = BrightnessAt({-4, 0, 0});

    // The camera is 9 m above the box, so at a coarse distance of 20 the picture keeps the fine
    // mesh and just the shadow uses the coarse one, which saves 12 triangles. At a distance of 5
    // the picture changes over too and saves 12 more.
    box.coarseMesh = MakeCube();
    box.coarseDistance = 20;
    EXPECT_EQ(Shoot().triangles, onlyFine - kCubeTriangles) << "the shadow map's texels are coarser than either";
    EXPECT_LT(BrightnessAt({3, 0, 0}), sunlit * 0.85f) << "it still casts its shadow";
    box.coarseDistance = 5;
    EXPECT_EQ(Shoot().triangles, onlyFine - 2 * kCubeTriangles);
}

TEST_F(RendererTest, StillSceneryOfOneMaterialIsOneCallForAllOfItThatIsSeen) {
    Quality::Get().SetLevel(Quality::kLow);
    const RenderStats empty = Shoot();
    const MaterialPtr red = Unlit(kRed);
    const std::vector<MeshRenderer*> pieces = AddSceneryRow(red);
    RenderStats stats = Shoot();
    EXPECT_EQ(stats.drawCalls - empty.drawCalls, 1);
    EXPECT_EQ(stats.triangles - empty.triangles, 3 * kCubeTriangles);
    // The front faces are at z = 5.5, so these points lie just behind them and project on to the
    // pieces.
    for (const float x : {-1.5f, 0.0f, 1.5f}) EXPECT_THAT(SeenAt({x, 0, 5.6f}), Looks(kRed)) << x;

    // Behind the camera, so the piece leaves the view while its two neighbours stay.
    pieces[1]->Object().SetPosition({0, 0, -6});
    stats = Shoot();
    EXPECT_EQ(stats.drawCalls - empty.drawCalls, 1);
    EXPECT_EQ(stats.triangles - empty.triangles, 2 * kCubeTriangles) << "no more is drawn than is seen";
    for (const float x : {-1.5f, 1.5f}) EXPECT_THAT(SeenAt({x, 0, 5.6f}), Looks(kRed)) << x;
    EXPECT_THAT(SeenAt({0, 0, 5.6f}), testing::Not(Looks(kRed))) << "the merge follows the piece that moved away";

    // The piece returns to the merge with the first one, while the third leaves it for a material
    // of its own. That makes two calls.
    pieces[1]->Object().SetPosition({0, 0, 6});
    pieces[2]->SetMaterials({Unlit(kGreen)});
    stats = Shoot();
    EXPECT_EQ(stats.drawCalls - empty.drawCalls, 2);
    EXPECT_THAT(SeenAt({0, 0, 5.6f}), Looks(kRed));
    EXPECT_THAT(SeenAt({1.5f, 0, 5.6f}), Looks(kGreen));
}

TEST_F(RendererTest, AMergeIsDrawnFromTheGraphicsCardsCopyOnceItHasOne) {
    Quality::Get().SetLevel(Quality::kLow);
    const RenderStats empty = Shoot();
    AddSceneryRow(Unlit(kRed));
    // Counts and pixels are both checked, because a merge can be counted as drawn and still show
    // nothing if its data did not reach the graphics card.
    const auto seenWhole = [&](const char* when) {
        const RenderStats stats = Shoot();
        EXPECT_EQ(stats.triangles - empty.triangles, 3 * kCubeTriangles) << when;
        for (const float x : {-1.5f, 0.0f, 1.5f}) EXPECT_THAT(SeenAt({x, 0, 5.6f}), Looks(kRed)) << when << " " << x;
    };
    seenWhole("when merged");
    seenWhole("the next frame");
    // Turning round puts the whole row out of sight for a frame. The merge must still be complete
    // when the camera turns back.
    camera.Object().SetPose({}, FromEuler({0, 180, 0}));
    Shoot();
    camera.Object().SetPose({}, {});
    seenWhole("when looked at again");
}

TEST_F(RendererTest, AMergeOfSceneryThatNoViewDrawsAnyMoreIsLetGo) {
    Quality::Get().SetLevel(Quality::kLow);
    const MaterialPtr red = Unlit(kRed);
    const std::vector<MeshRenderer*> pieces = AddSceneryRow(red);
    const int wholeSeen = Shoot().residentMeshes;
    // The third piece goes behind the camera, so the merge of all three no longer fits what is
    // seen and one of the remaining two is built beside it.
    pieces[2]->Object().SetPosition({0, 0, -6});
    const int partSeen = Shoot().residentMeshes;
    EXPECT_EQ(partSeen, wholeSeen + 1) << "the part that is seen has a merge of its own";
    // Some time with the whole out of sight.
    for (int frame = 0; frame < 100; ++frame) Shoot();
    // The merge of the whole row is gone, while that of the visible part, drawn in each of these
    // frames, has stayed.
    EXPECT_EQ(Shoot().residentMeshes, partSeen - 1);
}

TEST_F(RendererTest, ARoomsWallsHideWhatItsOpeningDoesNotShow) {
    Quality::Get().SetLevel(Quality::kLow);
    auto& room = NewObject("room", {0, 0, 10}).Add<Room>();
    // The room reaches from z = 5 to 15 and from x = -10 to 10. The door is in its front wall at z
    // = 5 and is 1 m wide.
    room.size = {20, 4, 10};
    room.openings = {{NewObject("door", {0, 0, 5}), {1, 2}}};
    SceneObject& box = AddBox({}, matte).Object();
    box.SetActive(false);
    // The box is hidden for this count, so any call above it belongs to the box.
    const int emptyCalls = Shoot().drawCalls;
    box.SetActive(true);

    struct Case {
        const char* name;
        Vec3 eye;
        Vec3 box;
        bool drawn;
    };
    // Seen from the origin, the door lets the eye reach x = 0.5 at z = 5 and about 1.05 at z =
    // 10.5. A box at x = 4 begins at 3.5 and is hidden. From 1 cm before the door the view is
    // nearly a half space, so the box at x = 8 is drawn. A box halfway through the wall sticks out
    // in front of it and has to be drawn as well.
    for (const Case& each : std::initializer_list<Case>{
             {"inside, in line with the door", {0, 0, 0}, {0, 0, 10}, true},
             {"inside, beside the door", {0, 0, 0}, {4, 0, 10}, false},
             {"inside, from behind the room", {0, 0, 20}, {0, 0, 10}, false},
             {"inside, from the doorway", {0, 0, 4.99f}, {8, 0, 6}, true},
             {"halfway through the wall", {0, 0, 0}, {4, 0, 5}, true},
             {"inside, from inside", {0, 0, 7}, {4, 0, 12}, true},
             {"outside, through the door", {0, 0, 10}, {0, 0, 0}, true},
             {"outside, behind the wall", {0, 0, 10}, {4, 0, 0}, false},
         }) {
        camera.Object().SetPosition(each.eye);
        // The box is in the middle of the view each time, so if it is left out, the room is the
        // reason and not the edge of the picture.
        camera.Object().LookAt(each.box);
        box.SetPosition(each.box);
        // The flag compares as 1 or 0, the number of calls that the box adds.
        EXPECT_EQ(Shoot().drawCalls - emptyCalls, each.drawn) << each.name;
    }
}

TEST_F(RendererTest, ASkinnedMeshGoesWhereItsBonesAre) {
    const auto mesh = MakeCube();
    // The second matrix moves the mesh down by 0.5, which puts that bone's origin at the cube's
    // upper face. The first bone sits at the cube's centre.
    mesh->inverseBinds = {Mat4(1), ComposeMatrix({0, -0.5f, 0}, {}, Vec3(1))};
    for (const Vertex& vertex : mesh->vertices) {
        // Each vertex names bones 0 and 1 and gives its full weight to one of them: the upper half
        // follows the second bone, the lower half the first.
        mesh->boneWeights.push_back({{0, 1, 0, 0}, vertex.position.y > 0 ? Vec4(0, 1, 0, 0) : Vec4(1, 0, 0, 0)});
    }
    // The object itself is far behind the camera. The mesh must appear at its bones all the same,
    // and must not be left out because of where its object is.
    auto& figure = NewObject("figure", {0, 0, -50}).Add<SkinnedMeshRenderer>(mesh, std::vector{Unlit(kRed)});
    figure.bones = {NewObject("hips", {1, 0, 5}), NewObject("head", {1, 1.5f, 5})};
    Shoot();
    EXPECT_THAT(SeenAt({1, -0.4f, 4.5f}), Looks(kRed));
    // The upper face goes from 0.5 to 0 and then to the head at 1.5, while the lower face stays at
    // -0.5. The stretched box therefore ends between this point and the next.
    EXPECT_THAT(SeenAt({1, 1.4f, 4.5f}), Looks(kRed));
    EXPECT_THAT(SeenAt({1, 1.6f, 4.5f}), testing::Not(Looks(kRed)));
}

TEST_F(RendererTest, AGlowingScreenShowsItsTextureUprightByDayAndNight) {
    Bitmap pixels({1, 2});
    // The first pixel is the upper row, so red belongs at the top.
    pixels.pixels = {{255, 0, 0, 255}, {0, 255, 0, 255}};
    const auto mesh = MakeCube();
    // The top of the cube, y = 0.5, gets v = 0 and the bottom gets v = 1. The points at y = 0.4
    // and -0.4 read v = 0.1 and 0.9, well inside the two rows.
    for (Vertex& vertex : mesh->vertices) vertex.uv = {0, 0.5f - vertex.position.y};
    // AddBox takes its mesh from here, so this must come before the call.
    cube = mesh;
    AddBox({0, 0, 3},
           std::make_shared<Material>(Material{.glow = kWhite, .texture = std::make_shared<Texture>(pixels)}));
    auto& sun = NewObject("sun").Add<Sun>();
    sun.Object().LookAt({1, -1, 1});
    for (const float intensity : {Sun::kDayIntensity, 0.0f}) {
        sun.intensity = intensity;
        Shoot();
        EXPECT_THAT(SeenAt({0, 0.4f, 2.5f}), Looks(kRed));
        EXPECT_THAT(SeenAt({0, -0.4f, 2.5f}), Looks(kGreen));
    }
}

TEST_F(RendererTest, ACoatShowsMudWhereTheRedOfItsTwoChannelMaskIsWrittenAfterItWasFirstDrawn) {
    const auto mesh = MakeCube();
    // The mask runs across the front face from left to right: x = -0.3 reads u = 0.2 and x = 0.3
    // reads u = 0.8.
    for (Vertex& vertex : mesh->vertices) vertex.uv = {vertex.position.x + 0.5f, 0.5f};
    cube = mesh;
    const auto mask = std::make_shared<Texture>(Bitmap(IVec2(8)), Texture::Mipmaps::No, Texture::Channels::RedGreen);
    AddBox({0, 0, 3}, std::make_shared<Material>(Material{.color = kWhite, .dirtMask = mask}));
    auto& sun = NewObject("sun").Add<Sun>();
    sun.Object().LookAt({1, -1, 1});
    // On the front face, a fifth and four fifths of the way across the mask.
    const Vec3 nearStart{-0.3f, 0, 2.5f};
    const Vec3 nearEnd{0.3f, 0, 2.5f};
    // The mask is drawn once before it is written, so the write has to reach a texture that is
    // already in use.
    Shoot();
    const float clean = BrightnessAt(nearStart);
    EXPECT_NEAR(BrightnessAt(nearEnd), clean, 0.05f);

    // Only the second half of the mask, so that the copy to the graphics card starts partway along its rows.
    Bitmap mud({4, 8});
    std::ranges::fill(mud.pixels, Rgba{255, 0, 0, 0});
    // Columns 4 to 7 of 8 become muddy. At u = 0.2 the coat reads column 1 and stays clean; at u =
    // 0.8 it reads column 6.
    mask->Write({4, 0}, mud);
    Shoot();
    EXPECT_NEAR(BrightnessAt(nearStart), clean, 0.05f);
    EXPECT_LT(BrightnessAt(nearEnd), clean * 0.6f);
}

TEST_F(RendererTest, PanesBlendFromTheFarthestToTheNearest) {
    // The panes are added from the nearest to the farthest, so drawing them in the order they were
    // made would give a different colour.
    AddBox({0, 0, 3}, Unlit(kRed.WithAlpha(0.5f)));
    AddBox({0, 0, 5}, Unlit(kGreen.WithAlpha(0.5f)));
    AddBox({0, 0, 7}, Unlit(kBlue));
    Shoot();
    // Green over blue gives (0, 0.5, 0.5), and red over that gives (0.5, 0.25, 0.25). The other
    // way round it would be (0.25, 0.5, 0.25).
    EXPECT_THAT(SeenAt({0, 0, 7}), Looks(Color{0.5f, 0.25f, 0.25f}));
}

TEST_F(RendererTest, PicturesOnSurfacesShareACallWhateverGlassLiesBetweenThemAndStillBlendOverTheirSurface) {
    Quality::Get().SetLevel(Quality::kLow);
    const RenderStats empty = Shoot();
    const MaterialPtr picture = Unlit(kRed.WithAlpha(0.5f));
    // Without this flag the pane at z = 5 would have to be drawn between the pictures at 7 and 3,
    // and they could not share a call.
    picture->liesOnSurface = true;
    AddBox({-1, 0, 3}, picture, Vec3(0.5f));
    AddBox({-1, 0, 4}, Unlit(kBlue), Vec3(0.5f));
    AddBox({1, 0, 7}, picture, Vec3(0.5f));
    AddBox({0, 0, 5}, Unlit(kGreen.WithAlpha(0.5f)), {0.2f, 0.2f, 0.2f});
    EXPECT_EQ(Shoot().drawCalls - empty.drawCalls, 3) << "the blue box, both pictures, the pane";
    // Half red over the blue box, so the box was drawn before the picture although it was added
    // after it.
    EXPECT_THAT(SeenAt({-1, 0, 3}), Looks(Color{0.5f, 0, 0.5f}));
}

TEST_F(RendererTest, APictureReadsFromItsFrontFollowsItsTextureAndIsFreedWithIt) {
    Bitmap pixels({16, 16});
    pixels.pixels.assign(pixels.pixels.size(), {0, 0, 255, 255});
    auto texture = std::make_shared<Texture>(pixels);
    SceneObject& sign = NewObject("sign", {0, 0, 3});
    sign.Add<WorldPicture>(Vec2(2, 2)).SetSprite({texture});
    sign.Add<MeshRenderer>(MakeCube(), std::vector{matte});
    Shoot();
    EXPECT_THAT(SeenAt({-0.8f, 0.8f, 3}), testing::Not(Looks(kBlue))) << "it faces away";

    // Turned round, the picture faces the camera.
    sign.SetEuler({0, 180, 0});
    Shoot();
    Bitmap topLeft({8, 8});
    topLeft.pixels.assign(topLeft.pixels.size(), {255, 0, 0, 255});
    // The picture has been drawn by now, so this checks that a later write shows up. It covers the
    // upper left quarter, 8 of 16 pixels each way, and the other corners stay blue.
    texture->Write({0, 0}, topLeft);
    const RenderStats before = Shoot();
    EXPECT_THAT(SeenAt({-0.8f, 0.8f, 3}), Looks(kRed));
    EXPECT_THAT(SeenAt({0.8f, 0.8f, 3}), Looks(kBlue));
    EXPECT_THAT(SeenAt({-0.8f, -0.8f, 3}), Looks(kBlue));

    sign.Destroy();
    // The test holds the texture too, so it has to give up its share before the texture can be
    // freed.
    texture.reset();
    const RenderStats after = Shoot();
    EXPECT_EQ(after.residentTextures, before.residentTextures - 1);
    // The mesh that goes is the cube made for this sign.
    EXPECT_EQ(after.residentMeshes, before.residentMeshes - 1);
}

TEST_F(RendererTest, ALetterCoversItsOutlineWhicheverPagesOfGlyphsTheyLieOn) {
    Bitmap white({1, 1});
    white.At(0, 0) = {255, 255, 255, 255};
    const Sprite firstPage{std::make_shared<Texture>(white)};
    const Sprite secondPage{std::make_shared<Texture>(white)};
    const Rect left{{-1, -1}, {0, 1}};
    const Rect right{{0, -1}, {1, 1}};
    auto& label = NewObject("label", {0, 0, 3}).Add<WorldQuads>();
    label.Object().SetEuler({0, 180, 0});
    label.isLettering = true;
    // The blue outlines come first and the red letters after them, with the pages swapped between
    // the halves. Drawn page by page, one half would have its outline on top of its letter,
    // whichever page went first.
    label.SetQuads(
        {{left, firstPage, kBlue}, {right, secondPage, kBlue}, {left, secondPage, kRed}, {right, firstPage, kRed}});
    Shoot();
    EXPECT_THAT(SeenAt({-0.5f, 0, 3}), Looks(kRed));
    EXPECT_THAT(SeenAt({0.5f, 0, 3}), Looks(kRed));
}

TEST_F(RendererTest, LetteringCoversThePictureItIsOnWhateverElseSharesItsTexture) {
    Bitmap white({1, 1});
    white.At(0, 0) = {255, 255, 255, 255};
    const Sprite glyph{std::make_shared<Texture>(white)};
    const Sprite card{std::make_shared<Texture>(white)};
    // The return type is spelled out because a deduced one would drop the reference, and
    // isLettering would then be set on a copy.
    const auto addQuad = [](Vec3 position, const Sprite& sprite, Color color) -> WorldQuads& {
        auto& quads = NewObject("quad", position).Add<WorldQuads>();
        quads.Object().SetEuler({0, 180, 0});
        quads.SetQuads({{{{-1, -1}, {1, 1}}, sprite, color}});
        return quads;
    };
    // This far quad shares the glyph's texture. If all quads of one texture were drawn at its
    // turn, the near letter would come before the card and be covered by it.
    addQuad({8, 0, 10}, glyph, kGreen).isLettering = true;
    addQuad({0, 0, 3}, card, kBlue);
    addQuad({0, 0, 2.99f}, glyph, kRed).isLettering = true;
    Shoot();
    EXPECT_THAT(SeenAt({0, 0, 3}), Looks(kRed));
}

TEST_F(RendererTest, LetteringKeptAsCoverageIsItsTintWhereCoveredAndClearElsewhere) {
    Bitmap half({2, 1});
    // One pixel fully covered and one not at all. The label lies 1 cm in front of the card, so
    // blue must show through where there is no coverage.
    half.pixels = {{255, 255, 255, 255}, {0, 0, 0, 0}};
    const Sprite glyph{std::make_shared<Texture>(half, Texture::Mipmaps::No, Texture::Channels::Coverage)};
    auto& card = NewObject("card", {0, 0, 3}).Add<WorldQuads>();
    card.Object().SetEuler({0, 180, 0});
    // A quad without a sprite is filled with its plain colour.
    card.SetQuads({{{{-1, -1}, {1, 1}}, {}, kBlue}});
    auto& label = NewObject("label", {0, 0, 2.99f}).Add<WorldQuads>();
    label.Object().SetEuler({0, 180, 0});
    label.isLettering = true;
    label.SetQuads({{{{-1, -1}, {1, 1}}, glyph, kRed}});
    Shoot();
    EXPECT_THAT(SeenAt({-0.6f, 0, 3}), Looks(kRed));
    EXPECT_THAT(SeenAt({0.6f, 0, 3}), Looks(kBlue));
}

TEST_F(RendererTest, LinesAndParticlesShowWhereTheyAre) {
    auto& hose = NewObject().Add<LineRenderer>();
    hose.points = {{-2, 0, 5}, {-1, -1, 5}, {0, -1, 5}};
    hose.width = 0.2f;
    hose.color = kRed;
    auto& dust = NewObject().Add<ParticleSystem>();
    dust.speed = 0;
    dust.startSize = dust.endSize = 1;
    dust.startColor = dust.endColor = kGreen;
    Step();
    dust.Emit(1, {2, 1, 5});
    Shoot();
    EXPECT_THAT(SeenAt({-1.5f, -0.5f, 5}), Looks(kRed));
    // The line's middle is at y = -1 here and its half width is 0.1, so a point 0.06 off the
    // middle must still be red. This tests the width as well as the place.
    EXPECT_THAT(SeenAt({-0.5f, -0.94f, 5}), Looks(kRed));
    EXPECT_THAT(SeenAt({2, 1, 5}), Looks(kGreen));
}

TEST_F(RendererTest, TheScreensAreClippedAndStaySharpAtLowQuality) {
    Quality::Get().SetLevel(Quality::kLow);
    AddBox({0, 0, 2}, Unlit(kBlue), {9, 9, 1});
    Step();
    const Rgba red{255, 0, 0, 255};
    // The triangle is far larger than the clip rectangle, so the edges that are checked come from
    // clipping. Pixels 0 to 100 across and 0 to 49 up are inside. The odd width of 101 would not
    // survive being drawn at half size and stretched.
    shot = engine->GetRenderer().Capture({.vertices = {{{0, 0}, {}, red}, {{900, 0}, {}, red}, {{0, 900}, {}, red}},
                                          .indices = {0, 1, 2},
                                          .batches = {{nullptr, {{0, 0}, {101, 50}}, 0, 3}}});
    EXPECT_THAT(PixelAt({100, 49}), Looks(kRed));
    EXPECT_THAT(PixelAt({101, 49}), Looks(kBlue));
    EXPECT_THAT(PixelAt({100, 50}), Looks(kBlue));
}

TEST_F(RendererTest, AModelsPictureFillsItsFrameOnAClearGround) {
    SceneObject& model = NewObject("model", {40, 0, 0});
    AddBox({40, 7, 0}, matte, {1, 3, 1}).Object().SetParent(model);
    // This inactive box is 10 m to the side. If it counted, the frame would have to widen and the
    // visible one would be small and off centre.
    SceneObject& hidden = AddBox({50, 0, 0}, matte).Object();
    hidden.SetParent(model);
    hidden.SetActive(false);
    ModelPicture picture = ModelPicture::Of(model);
    picture.size = {100, 100};

    const Bitmap bitmap = engine->GetRenderer().Render(picture);
    Bounds covered;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            // A pixel belongs to the model if it has any alpha at all; the bounds gather such
            // pixels by their column and row.
            if (bitmap.At(x, y).a > 0) covered.Add(Vec3(x, y, 0));
        }
    }
    // Columns and rows run from 0 to 99, so 49.5 is the middle. The box is 7 m above the model's
    // origin, so the picture is centred on what is visible and not on that origin.
    EXPECT_THAT(covered.Centre(), IsNear(Vec3(49.5f, 49.5f, 0), 1.5f));
    // The tall box sets the scale by its height, with about 4 pixels left free above and below.
    // Being narrow, it leaves the sides empty, as the next line checks.
    EXPECT_NEAR(covered.Size().y, 92, 3);
    EXPECT_EQ(bitmap.At(2, 50), Rgba{});
    EXPECT_GT(bitmap.At(50, 50).g, 150);
}

TEST_F(RendererTest, AMissingOrBrokenShaderIsNamedInOneLine) {
    Step();
    const auto failure = [&]() -> std::string {
        try {
            // A new renderer is made on each call, so the second one reads the shader that has
            // been written in between.
            Renderer(dataFolder.Path()).Draw({});
        } catch (const FatalError& error) {
            return error.what();
        }
        // If nothing is thrown, the empty text fails both expectations.
        return "";
    };
    EXPECT_THAT(failure(), testing::HasSubstr("sky.vert cannot be read"));
    // Two unknown names on two lines, so that a compiler has more than one error to report.
    std::ofstream(dataFolder.Path() / "sky.vert") << "void main() { one; }\nvoid other() { two; }\n";
    // The pattern has to match the whole message and allows no line break, so the first error is
    // quoted and the rest must not spill on to further lines.
    EXPECT_THAT(failure(), testing::MatchesRegex("[^\n]*sky.vert does not compile[^\n]*one[^\n]*"));
}

}  // namespace
}  // namespace tallowin
