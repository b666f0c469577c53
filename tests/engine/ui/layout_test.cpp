/*
 * Builds small widget trees on a test canvas and compares their rectangles, or the vertices drawn
 * for them, with numbers worked out by hand. Rectangles are in window pixels with y pointing up,
 * and the window starts at 1280 by 720. Most tests change one thing, such as the window size, the
 * language, a text or a child's state, and read the rectangles again, so they also check that the
 * layout notices the change. Draw is the route to the overlay, and DrawnBounds and DrawnArea
 * measure what it returns.
 */
#include <algorithm>

#include "engine/text/localization.h"
#include "engine/text/text.h"
#include "support/ui_test.h"

namespace tallowin {
namespace {

// The four numbers are left, bottom, right and top. The distances of the two corners are added, so
// together they may be off by less than 0.1.
MATCHER_P4(IsRect, left, bottom, right, top, "") {
    *result_listener << testing::PrintToString(arg.min) << " to " << testing::PrintToString(arg.max);
    return glm::distance(arg.min, Vec2(left, bottom)) + glm::distance(arg.max, Vec2(right, top)) < 0.1f;
}

// A graphic of fixed height that counts how often the layout asks for it, which makes needless
// measuring visible to a test.
struct Probe : Element<Probe>, Graphic {
    float HeightFor(float /*width*/) override {
        ++measured;
        return 10;
    }

    int measured = 0;
};

class LayoutTest : public UiTest {
protected:
    // Wakes the scene before building, so that objects added since the last step take part in the
    // overlay.
    static const Overlay& Draw() {
        Scene::Get().Wake();
        return Ui::Get().BuildOverlay();
    }
    static Rect DrawnBounds() {
        // Starts inside out, so the first vertex replaces both corners. With nothing drawn the
        // result stays inverted, with min above max.
        Rect bounds{Vec2(1e6f), Vec2(-1e6f)};
        for (const OverlayVertex& vertex : Draw().vertices) {
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        }
        return bounds;
    }
    // Adds up the signed areas of the triangles, each half the determinant of two edges. A
    // triangle wound clockwise counts as negative and overlapping ones count twice, so the sum
    // matches the visible area when the winding is consistent and nothing overlaps.
    static float DrawnArea() {
        const Overlay& overlay = Draw();
        float area = 0;
        for (std::size_t i = 0; i < overlay.indices.size(); i += 3) {
            const auto corner = [&](std::size_t n) { return overlay.vertices[overlay.indices[i + n]].position; };
            area += glm::determinant(glm::mat2(corner(1) - corner(0), corner(2) - corner(0))) / 2;
        }
        return area;
    }
};

// The expected numbers fit a canvas 720 units high and between 960 and 1680 units wide, scaled to
// fit and centred in the window. At 1920 by 1440 the scale is 2. At 2000 by 720 the canvas stops
// at 1680, leaving 160 pixels on either side, so the corner ends at 1840 - 20. At 480 by 800 the
// width of 960 forces a scale of 0.5, and the canvas spans 220 to 580 in height. The cover ignores
// these limits.
TEST_F(LayoutTest, TheCanvasFollowsTheWindowBetweenItsLimits) {
    Widget& corner = AddWidget(canvas).Size(100, 50).Anchor(kTopRight, {-20, -10});
    Widget& cover = AddWidget(canvas).CoverWindow();
    EXPECT_THAT(RectOf(corner), IsRect(1160, 660, 1260, 710));
    Resize(1920, 1440);
    EXPECT_THAT(RectOf(corner), IsRect(1680, 1320, 1880, 1420));
    Resize(2000, 720);
    EXPECT_THAT(RectOf(corner), IsRect(1720, 660, 1820, 710));
    EXPECT_THAT(RectOf(cover), IsRect(0, 0, 2000, 720));
    Resize(480, 800);
    EXPECT_THAT(RectOf(corner), IsRect(420, 550, 470, 575));
}

TEST_F(LayoutTest, ARowSharesItsRoomAndClosesUpRoundWhatIsGone) {
    Widget& row = AddWidget(canvas).Row(10).Padding(20).Size(560, 140).Anchor(kBottomLeft).Align(kTopLeft);
    Widget& fixed = AddWidget(row).Size(100, 40);
    View& single = AddView(row, "single");
    Widget& triple = AddWidget(row).FillWidth(3).Height(60);
    single.ShowInstantly();
    // Padding leaves 520 by 100. After the fixed 100 and two gaps of 10, 400 remain and are shared
    // 1 to 3, so the view gets 100 and the triple 300.
    EXPECT_THAT(RectOf(fixed), IsRect(20, 80, 120, 120));
    EXPECT_THAT(RectOf(single), IsRect(130, 20, 230, 120));
    EXPECT_THAT(RectOf(triple), IsRect(240, 60, 540, 120));

    // A hidden view gives up both its share and its gap, so the triple gets 520 - 100 - 10 = 410.
    single.HideInstantly();
    EXPECT_THAT(RectOf(triple), IsRect(130, 60, 540, 120));
    triple.Object().SetSiblingIndex(0);
    EXPECT_THAT(RectOf(triple), IsRect(20, 60, 430, 120));
    fixed.Object().SetActive(false);
    EXPECT_THAT(RectOf(triple), IsRect(20, 60, 540, 120));
    fixed.Object().SetActive(true);
    triple.Object().Destroy();
    Step();
    EXPECT_THAT(RectOf(fixed), IsRect(20, 80, 120, 120));
}

TEST_F(LayoutTest, InARightToLeftLanguageRowsReadFromTheRightAndColumnsLineUpOnIt) {
    // Select takes an index, found here by the locale's code. The code must be in the list, as a
    // failed search would pass the list's size.
    const auto select = [](std::string_view code) {
        const std::vector<Locale>& locales = Localization::Get().Locales();
        Localization::Get().Select(std::ranges::find(locales, code, &Locale::code) - locales.begin());
    };
    Widget& row = AddWidget(canvas).Row(10).Padding(20).Size(560, 140).Anchor(kBottomLeft).Align(kTopLeft);
    Widget& icon = AddWidget(row).Size(100, 40);
    Widget& text = AddWidget(row).Size(200, 60);
    Widget& grid = AddWidget(canvas).Grid(2).Size(200, 100).Anchor(kTopLeft).Align(kTopLeft);
    Widget& firstKey = AddWidget(grid).Size(50, 50);
    Widget& column = AddWidget(canvas).Column().Size(300, 100).Anchor(kTopRight).Align(kTopLeft);
    Widget& line = AddWidget(column).Size(100, 40);
    EXPECT_THAT(RectOf(icon), IsRect(20, 80, 120, 120));
    // Two columns share the grid's 200 units, so the key is stretched from 50 to a cell of 100.
    EXPECT_THAT(RectOf(firstKey), IsRect(0, 670, 100, 720));
    EXPECT_THAT(RectOf(line), IsRect(980, 680, 1080, 720));

    // Nothing in the row changes but the language.
    select("ar");
    // The row now fills from its inner right edge at 540: the icon takes 440 to 540, and after a
    // gap of 10 the text ends at 430. The grid keeps its order, while the column's line moves to
    // the right edge.
    EXPECT_THAT(RectOf(icon), IsRect(440, 80, 540, 120));
    EXPECT_THAT(RectOf(text), IsRect(230, 60, 430, 120));
    EXPECT_THAT(RectOf(firstKey), IsRect(0, 670, 100, 720));
    EXPECT_THAT(RectOf(line), IsRect(1180, 680, 1280, 720));

    select("en");
    EXPECT_THAT(RectOf(icon), IsRect(20, 80, 120, 120));
    EXPECT_THAT(RectOf(text), IsRect(130, 60, 330, 120));
}

TEST_F(LayoutTest, ASliderOrArrowsKeepTheirRowInOrderInEveryLanguage) {
    const auto select = [](std::string_view code) {
        const std::vector<Locale>& locales = Localization::Get().Locales();
        Localization::Get().Select(std::ranges::find(locales, code, &Locale::code) - locales.begin());
    };
    Widget& sliderRow = AddWidget(canvas).Row().Size(400, 60).Anchor(kBottomLeft).Align(kTopLeft);
    Widget& slow = AddWidget(sliderRow).Size(50, 50);
    Slider& speed = AddSlider(sliderRow, "speed", 0, 1).Size(300, 50);
    Widget& choice = AddWidget(canvas).Column().Size(400, 100).Anchor(kTopLeft).Align(kTopLeft);
    Widget& arrows = AddWidget(choice).Row().Align(kTopLeft);
    Button& previous = AddIconButton(arrows, "previous", Icon::ArrowLeft);
    AddWidget(arrows).Size(100, 40);
    Button& next = AddIconButton(arrows, "next", Icon::ArrowRight);
    // The marks along a slider, in a row of their own.
    Widget& legend = AddWidget(canvas).Row().LeftToRight().Size(400, 30).Anchor(kBottomRight).Align(kTopLeft);
    Widget& low = AddWidget(legend).Size(100, 30);
    Widget& high = AddWidget(legend).Size(100, 30);

    select("ar");
    // The row with the slider and the row with the arrow buttons were not told to keep their
    // direction, and still read from the left. The legend holds plain widgets and has to ask with
    // LeftToRight.
    EXPECT_THAT(RectOf(slow), IsRect(0, 10, 50, 60));
    EXPECT_LE(RectOf(slow).max.x, RectOf(speed).min.x);
    EXPECT_LT(RectOf(previous).max.x, RectOf(next).min.x);
    EXPECT_LE(RectOf(low).max.x, RectOf(high).min.x);
    // The column round the arrows still lines them up on its right.
    EXPECT_NEAR(RectOf(next).max.x, RectOf(choice).max.x, 0.1f);
}

TEST_F(LayoutTest, FillingChildrenStayEqualWhateverTheyHoldButKeepToTheirLimits) {
    Widget& row = AddWidget(canvas).Row().Size(700, 10).Anchor(kBottomLeft);
    Widget& crowded = AddWidget(row).Fill();
    AddWidget(crowded).Size(2000, 10);
    Widget& empty = AddWidget(row).Fill();
    // The limit holds this child at 100, and the other two share the remaining 600 equally,
    // although one of them contains something 2000 wide.
    AddWidget(row).Fill().MaxWidth(100);
    EXPECT_THAT(RectOf(crowded), IsRect(0, 0, 300, 10));
    EXPECT_THAT(RectOf(empty), IsRect(300, 0, 600, 10));
}

TEST_F(LayoutTest, AGridTakesTheColumnsThatFitAndItsParentGrowsRoundIt) {
    Widget& column = AddWidget(canvas).Column().Padding(5).Width(330).Anchor(kTopLeft);
    Widget& grid = AddWidget(column).GridOfWidth(90, 10).FillWidth();
    std::vector<Widget*> cells;
    for (const float height : {30.0f, 50.0f, 30.0f, 20.0f}) cells.push_back(&AddWidget(grid).MinSize(0, height));
    // Inside the padding there are 320 units. Three columns of at least 90 with gaps of 10 need
    // 290 and four would need 390, so three fit, each (320 - 20) / 3 = 100 wide. The first row is
    // as high as its tallest cell, 50, and its shorter cells are stretched to match.
    EXPECT_THAT(RectOf(*cells[2]), IsRect(225, 665, 325, 715));
    // The second row starts a gap below the first, at 655, and is 20 high. With the padding the
    // column ends at 630.
    EXPECT_THAT(RectOf(*cells[3]), IsRect(5, 635, 105, 655));
    EXPECT_THAT(RectOf(column), IsRect(0, 630, 330, 720));
}

TEST_F(LayoutTest, TheObjectsTransformIsAnOffsetAboutTheCentreEvenThroughAPlainObject) {
    SceneObject& plain = canvas.AddChild("plain");
    Widget& box = AddWidget(plain).Size(200, 100).Anchor(kBottomLeft);
    Widget& end = AddWidget(box).Size(20).Anchor(kCentreRight);
    box.Object().SetLocalPosition({300, 300, 0});
    box.Object().SetLocalScale(Vec3(2));
    box.Object().SetLocalEuler({0, 0, 90});
    // The centre moves from (100, 50) to (400, 350). Doubled to 400 by 200 and turned a quarter,
    // the box covers 200 by 400 round that point. The end's centre, 90 right of the middle,
    // becomes 180 above it.
    EXPECT_THAT(RectOf(box), IsRect(300, 150, 500, 550));
    EXPECT_THAT(CentreOf(end), IsNear(Vec2(400, 530), 0.01f));
}

TEST_F(LayoutTest, ALongTextWrapsBeforeItsNeighbourGivesWayAndShrinksWhereItCannotGrow) {
    Widget& row = AddRow(canvas).Width(500);
    Label& label = AddBody(row);
    Button& button = AddConfirmButton(row, "ok");
    button.label->SetText("Buy it now");
    label.SetText("Hay");
    // Both sizes are taken while the label is a single short word, as the measure for the long
    // text below.
    const Vec2 buttonSize = RectOf(button).Size();
    const float lineHeight = RectOf(label).Size().y;

    label.SetText("Fresh hay from the meadow behind the barn, cut and dried this very summer");
    EXPECT_THAT(RectOf(button).Size(), IsNear(buttonSize));
    // More than two and a half lines means that the text wrapped to at least three, at its full
    // font size.
    EXPECT_GT(RectOf(label).Size().y, 2.5f * lineHeight);
    EXPECT_FLOAT_EQ(label.ShownFontSize(), Theme::kBodySize);

    button.Object().SetActive(false);
    // Neither box can hold the text at the body size, and a fixed size leaves no room to grow, so
    // the font has to shrink.
    for (const Vec2& box : {Vec2(400, 50), Vec2(60, 20)}) {
        label.Size(box.x, box.y);
        EXPECT_LT(label.ShownFontSize(), Theme::kBodySize);
        // A glyph's picture has a clear edge.
        const Rect allowed = Grown(RectOf(label), 3);
        EXPECT_TRUE(allowed.Contains(DrawnBounds().min) && allowed.Contains(DrawnBounds().max));
    }
}

TEST_F(LayoutTest, AChangingLabelLeavesTheRestAlone) {
    Label& clock = AddBody(AddPill(canvas).Anchor(kTopLeft));
    Probe& beside = AddElement<Probe>(AddCard(canvas), "beside");
    Probe& hidden = AddElement<Probe>(AddView(canvas, "hidden"), "hidden");
    Draw();
    // The first Draw may measure the visible probe, so its count starts again here. The hidden
    // probe's count is not reset, since its view has not been shown and even the first Draw must
    // pass it by.
    beside.measured = 0;
    for (const char* text : {"9:59", "10:00"}) {
        clock.SetText(text);
        Draw();
    }
    EXPECT_EQ(beside.measured, 0);
    EXPECT_EQ(hidden.measured, 0);
}

TEST_F(LayoutTest, AScrolledListIsCutToItsWindowInOneDrawCall) {
    ScrollView& scroll = AddScrollView(canvas, "list").Size(400, 300);
    for (int entry = 0; entry < 20; ++entry) AddConfirmButton(*scroll.content, "entry").label->SetText("Oats");
    scroll.ScrollTo(333);
    EXPECT_EQ(Draw().batches.size(), 1u);
    // The list is centred, so its window spans 360 - 150 to 360 + 150. Vertices that end exactly
    // there show that the entries are cut in the geometry itself, which lets them share one batch.
    EXPECT_NEAR(DrawnBounds().min.y, 210, 0.01f);
    EXPECT_NEAR(DrawnBounds().max.y, 510, 0.01f);

    // Also once the atlas has gone on to another page.
    Atlas& atlas = Text::Get().SharedAtlas();
    while (atlas.PagesBegun() < 2) atlas.Add(Bitmap({300, 300}));
    // The title needs letters that the entries did not use, so they are added after the new page
    // has begun.
    AddTitle(canvas).SetText("Hay");
    EXPECT_EQ(Draw().batches.size(), 1u);
}

TEST_F(LayoutTest, AnImageShowsItsShareFromTheLeftOrClockwiseFromTheTop) {
    Image& image = AddElement<Image>(canvas, "image").Size(100).Anchor(kBottomLeft);
    image.fillAmount = 0.25f;
    EXPECT_THAT(DrawnBounds(), IsRect(0, 0, 25, 100));
    image.fillMethod = FillMethod::Radial;
    EXPECT_THAT(DrawnBounds(), IsRect(50, 50, 100, 100));
    // At multiples of an eighth the sweep ends on a corner or the middle of a side, where the area
    // equals the share exactly. In between, a square's area does not grow evenly with the angle.
    for (const float share : {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}) {
        image.fillAmount = share;
        EXPECT_NEAR(DrawnArea(), share * 10000, 1) << share;
    }
}

}  // namespace
}  // namespace tallowin
