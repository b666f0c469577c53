/*
 * Checks text from its markup to the quads that are drawn: parsing, glyph choice, direction,
 * wrapping, caching and labels in the world. Most tests shape a string through the shared Text
 * service and look at the quads, their sprites and the measured size. Where glyphs are compared,
 * PixelsOf reads the picture itself, since its place in an atlas says nothing about its looks.
 * Sprite 1 is registered for each TextTest, so strings can mix it with letters.
 */
#include "engine/text/text.h"

#include <set>

#include "engine/render/world_quads.h"
#include "engine/text/localization.h"
#include "engine/text/rich_text.h"
#include "engine/text/world_label.h"
#include "support/engine_test.h"

namespace tallowin {
namespace {

using testing::ElementsAre;

constexpr Color kRed = Color::Hex(0xFF0000);

std::u32string PlainText(std::string_view richText) {
    std::u32string plain;
    for (const RichCharacter& character : ParseRichText(richText, 20)) plain += character.code;
    return plain;
}

std::vector<Rgba> PixelsOf(const Sprite& sprite) {
    // The uv are shares of the whole texture. Scaling them back may miss a whole number slightly,
    // so they are rounded, not cut off.
    const IVec2 corner = glm::round(sprite.uv.min * Vec2(sprite.texture->Size()));
    const IVec2 size = glm::round(sprite.PixelSize());
    std::vector<Rgba> pixels;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) pixels.push_back(sprite.texture->Pixels().At(corner.x + x, corner.y + y));
    }
    return pixels;
}

class TextTest : public EngineTest {
protected:
    TextTest() {
        Bitmap square({8, 8});
        square.pixels.assign(square.pixels.size(), {0, 0, 255, 255});
        Text::Get().SetInlineSprite(1, square);
    }

    static std::shared_ptr<const ShapedText> Shape(std::string_view text, const TextStyle& style = {}) {
        return Text::Get().Shape(text, style);
    }

    static void SelectLanguage(std::string_view code) {
        const std::vector<Locale>& locales = Localization::Get().Locales();
        // The code must be one of the known locales: for any other, the search yields an index one
        // past the end.
        Localization::Get().Select(std::ranges::find(locales, code, &Locale::code) - locales.begin());
    }

    // From left to right: 'r' for a run of red glyphs, 'g' of green ones, 's' of sprites, '.' of any others.
    static std::string ColorsAcross(std::string_view text, const TextStyle& style = {}) {
        // A copy, because the shaped text is const and may be shared, and sorting must not disturb
        // it.
        std::vector<TextQuad> quads = Shape(text, style)->quads;
        std::ranges::sort(quads, {}, [](const TextQuad& quad) { return quad.rect.Centre().x; });
        std::string order;
        for (const TextQuad& quad : quads) {
            // A sprite counts as white of its own, and 'g' takes any own colour that is neither
            // red nor white. Spaces leave no mark, as they have no quads.
            const char mark = !quad.ownColor ? '.' : quad.ownColor == kRed ? 'r' : quad.ownColor == kWhite ? 's' : 'g';
            if (!order.ends_with(mark)) order += mark;
        }
        return order;
    }
};

TEST(RichText, TagsNestAndAnOpenOneLastsToTheEnd) {
    const auto text = ParseRichText(
        "a<color=red>b<color=#00FF0080><b>c</b></color><size=10>d</size></color><size=70%><sprite index=1><br>", 20);
    ASSERT_EQ(text.size(), 6u);
    EXPECT_EQ(text[0].color, std::nullopt);
    EXPECT_EQ(text[1].color, kRed);
    EXPECT_EQ(text[2].color, Color::Hex(0x00FF00, 128 / 255.0f));
    EXPECT_TRUE(text[2].bold);
    EXPECT_FALSE(text[3].bold);
    EXPECT_EQ(text[3].color, kRed);
    // Sizes become shares of the base size 20, so 10 gives 0.5, while a percentage is taken as it
    // is.
    EXPECT_FLOAT_EQ(text[3].scale, 0.5f);
    EXPECT_EQ(text[4].sprite, 1);
    EXPECT_FLOAT_EQ(text[4].scale, 0.7f);
    EXPECT_EQ(text[5].code, U'\n');
}

TEST(RichText, WhatIsNotATagShowsAsWritten) {
    for (const std::string text :
         {"a < b > c", "<span size='9'>&amp;</span>", "</color></b>", "<color=>", "<color=#12>", "<color=red",
          "<size=nan>", "<size=-4>", "<size=1e99>", "<sprite=-1>", "<sprite=99999999999>", "<>"}) {
        // These strings are plain ASCII, so widening them byte by byte gives the expected
        // characters.
        EXPECT_EQ(PlainText(text), std::u32string(text.begin(), text.end())) << text;
    }
    using namespace std::string_view_literals;
    // The four replacement characters after the g are one for the zero byte and one for each byte
    // of the encoded surrogate. The sv suffix keeps the zero byte from ending the string.
    EXPECT_EQ(PlainText("\xFFg\0\xED\xA0\x80<<br>\xE2\x82"sv), U"\uFFFDg\uFFFD\uFFFD\uFFFD\uFFFD<\n\uFFFD\uFFFD");
}

TEST_F(TextTest, EveryLanguageHasGlyphsForItsTextsAndAGapIsReported) {
    for (const Locale& locale : Localization::Get().Locales()) {
        SelectLanguage(locale.code);
        const std::string text = locale.name + Localization::Get().Translate("SIGN_STORE") + " $5 <sprite=1>\n🐴";
        EXPECT_FALSE(Shape(text)->hasMissingGlyphs) << locale.code;
    }
    // The first is a private-use character that no font here covers, the second a sprite number
    // that was never registered.
    EXPECT_TRUE(Shape("a\U0010FFFD")->hasMissingGlyphs);
    EXPECT_TRUE(Shape("<sprite=7>")->hasMissingGlyphs);
}

TEST_F(TextTest, HanCharactersTakeTheFormOfTheLanguage) {
    SelectLanguage("ja");
    const auto japanese = Shape("直");
    SelectLanguage("zh");
    // One code point is drawn differently in Japanese and Chinese. The Japanese shape is kept
    // across the switch, so its pixels can still be read.
    EXPECT_NE(PixelsOf(japanese->quads.at(0).sprite), PixelsOf(Shape("直")->quads.at(0).sprite));
}

TEST_F(TextTest, RightToLeftTextKeepsItsNumbersInOrder) {
    // Read from the right: the word, then the price with its $ still left of the digits, then the
    // sprite.
    EXPECT_EQ(ColorsAcross("السعر <color=red>$</color><color=green>12.50</color> <sprite=1>"), "srg.");
    EXPECT_EQ(ColorsAcross("خصم <color=red>+10</color><color=green>%</color>"), "rg.");
    EXPECT_EQ(ColorsAcross("<sprite=1> 5"), "s.");
    EXPECT_EQ(ColorsAcross("<sprite=1> <color=red>-</color>5", {.direction = TextDirection::RightToLeft}), "r.s");

    const auto twoLines = Shape("محطة الوقود<br>5");
    EXPECT_EQ(twoLines->anchor.x, 1);
    // The second line holds only a digit, yet it follows the direction of the first and ends at
    // the right edge. The 3 allows for the space beside the glyph.
    EXPECT_NEAR(twoLines->quads.back().rect.max.x, twoLines->size.x, 3);
}

TEST_F(TextTest, WrapsThenShrinksAndBreaksAWordOnlyAtTheSmallestSize) {
    const char* text = "Fresh carrots for every horse";
    TextStyle style{.size = 40, .maxWidth = 220, .margins = {.left = 10, .top = 4}};
    const TextMetrics wrapped = Text::Get().Measure(text, style);
    EXPECT_EQ(wrapped.fontSize, 40);
    EXPECT_GT(wrapped.lineCount, 2);
    EXPECT_LE(wrapped.size.x, 220);
    // A line is 1.25 times the font size high, 50 at size 40, and the top margin of 4 is added
    // once.
    EXPECT_FLOAT_EQ(wrapped.size.y, 50.0f * wrapped.lineCount + 4);

    style.maxHeight = 60;
    // Three lines or more need at least 154, and without a smaller minSize the text cannot shrink.
    EXPECT_FALSE(Text::Get().Measure(text, style).fits);
    style.minSize = 10;
    const TextMetrics shrunk = Text::Get().Measure(text, style);
    EXPECT_TRUE(shrunk.fits);
    // Fixing the size one above the result shows that shrinking stopped at the largest size that
    // fits, to within one.
    style.size = style.minSize = shrunk.fontSize + 1;
    EXPECT_FALSE(Text::Get().Measure(text, style).fits);

    EXPECT_EQ(Shape("Anlieferung", {.size = 40, .minSize = 10, .maxWidth = 100})->lineCount, 1);
    // At 30 the word is still too wide, so it is broken, and the broken word counts as fitting.
    const auto broken = Shape("Anlieferung", {.size = 40, .minSize = 30, .maxWidth = 100});
    EXPECT_GT(broken->lineCount, 1);
    EXPECT_TRUE(broken->fits);
    // A box exactly as wide as the text must not wrap it through a rounding error.
    EXPECT_EQ(Shape(text, {.size = 23, .maxWidth = Shape(text, {.size = 23})->size.x})->lineCount, 1);
    // The sprite takes its number along to the next line.
    const auto price = Shape("Only 25 <sprite=1>", {.maxWidth = Shape("Only 25 i")->size.x});
    // Quads 0 to 3 are the letters of "Only", so quad 4 is the first digit. Here y grows upwards,
    // so the lower half is the second line.
    EXPECT_LT(price->quads.at(4).rect.max.y, price->size.y / 2);
}

TEST_F(TextTest, StrayAccentsAndModifiersSurviveABoxWithNoRoom) {
    // Next to no width forces a break wherever one is allowed, also around marks that have no
    // letter to sit on.
    const TextStyle style{.size = 20, .maxWidth = 0.01f, .direction = TextDirection::RightToLeft};
    for (const char* text :
         {"\r  \u0301<size=70%>  直す", "한\n🐴    \u200D<sprite=1>7", "  \uFE0F\u2028fi \u0301ไทย", "🏽🏽\tfi"})
        EXPECT_FALSE(Shape(text, style)->fits) << text;
}

TEST_F(TextTest, TintReusesTheShapeAndOnlyFadesWhatHasItsOwnColour) {
    const char* text = "a<color=red>b</color><sprite=1>🥕";
    const auto shaped = Shape(text);
    const Color tint = Color::Hex(0x204060, 0.5f);
    // Compares the pointers: the colour is not part of what a cached shape is looked up by.
    EXPECT_EQ(Shape(text, {.color = tint}), shaped);

    std::vector<Color> colors;
    for (const TextQuad& quad : shaped->quads) colors.push_back(quad.Tint(tint));
    // Only the plain letter takes the tint whole. Red text, sprite and emoji keep their colours
    // and take just the alpha of 0.5.
    EXPECT_THAT(colors, ElementsAre(tint, kRed.WithAlpha(0.5f), kWhite.WithAlpha(0.5f), kWhite.WithAlpha(0.5f)));

    const Rgba orange = Text::Get().Picture("🍊", 64).At(32, 36);
    // Swapped red and blue channels would make an orange blue, and this would fail.
    EXPECT_GT(orange.r, orange.b + 100);
}

TEST_F(TextTest, AClockStaysOnOnePageAndEndlessSizesFreeTheOldOnes) {
    const auto held = Shape("7");
    const std::vector<Rgba> heldPixels = PixelsOf(held->quads.at(0).sprite);
    for (int second = 0; second < 2000; ++second) Shape(fmt::format("{}:{:02}", second / 60, second % 60));
    // 2000 different strings share ten digits and a colon, so the glyphs must be reused from one
    // text to the next.
    EXPECT_EQ(Text::Get().SharedAtlas().PagesBegun(), 1);

    // Weak pointers, so that the test does not keep pages alive itself. Ordering by owner still
    // tells them apart after they have expired.
    std::set<std::weak_ptr<Texture>, std::owner_less<>> pages;
    for (float size = 130; size < 190; ++size)
        pages.insert(Shape("ABCDEFGHMW", {.size = size})->quads.at(0).sprite.texture);
    // Without more pages than the limit below, the next check would prove nothing.
    ASSERT_GT(pages.size(), 6u);
    EXPECT_LE(std::ranges::count_if(pages, [](const auto& page) { return !page.expired(); }), 5);
    EXPECT_EQ(PixelsOf(held->quads.at(0).sprite), heldPixels);
    // The added space makes it another text, so this is shaped anew and must still give the same
    // picture.
    EXPECT_EQ(PixelsOf(Shape("7 ")->quads.at(0).sprite), heldPixels);
}

TEST_F(TextTest, AWorldLabelIsShapedOnlyForDrawingAndFitsItsBox) {
    auto& label = NewObject().Add<WorldLabel>();
    label.size = {2, 0.8f};
    label.SetKey("SIGN_STORE");
    auto& doomed = NewObject().Add<WorldLabel>();
    doomed.SetText("gone before it is drawn");
    Step();
    doomed.Object().Destroy();
    Step();
    // Setting texts and stepping frames must not shape anything, so a label destroyed before it is
    // drawn costs no font work.
    EXPECT_FALSE(Text::Get().HasOpenedFonts());

    const auto drawn = [&] {
        // Shaping happens here, so changes to a label show in its quads only after this call.
        Text::Get().RefreshWorldLabels();
        return label.Object().Get<WorldQuads>().Quads();
    };
    // Depends on the wording of SIGN_STORE in the starting language, as the 6 below does on the
    // Chinese one.
    EXPECT_EQ(drawn().size(), 20u);
    const Bounds bounds = label.Object().Get<WorldQuads>().WorldBounds();
    EXPECT_THAT(bounds.Centre(), IsNear(Vec3(0), 0.06f));
    // The text has to nearly fill the width of 2 without going noticeably past it.
    EXPECT_THAT(bounds.Size().x, testing::AllOf(testing::Gt(1.7f), testing::Lt(2.05f)));
    EXPECT_LT(bounds.Size().y, 0.8f);

    label.SetColor(kRed);
    EXPECT_EQ(drawn().at(0).color, kRed);
    label.SetEnabled(false);
    // The language changes while the label is disabled, and it must catch up once it is enabled
    // again.
    SelectLanguage("zh");
    EXPECT_TRUE(drawn().empty());
    label.SetEnabled(true);
    EXPECT_EQ(drawn().size(), 6u);

    label.SetText("$5");
    SelectLanguage("en");
    // SetText replaces the key, so a change of language no longer touches the label.
    EXPECT_EQ(label.GetText(), "$5");
}

}  // namespace
}  // namespace tallowin
