/*
 * Sets a rich text with Pango at one fixed font size and scales the result to the size that fits
 * the box. A Block parses the text, hands it to Pango with its attributes, searches for the size,
 * and then turns Pango's runs into placed glyphs. Fit has to run before Place, which reads the
 * lines and metrics that the last BreakLines left. All blocks share the typesetter's context,
 * where SetLanguage puts the fonts.
 */
#include "engine/text/typesetter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/text/reading_order.h"
#include "engine/text/rich_text.h"

namespace tallowin {
namespace {

// From the top of a line to its baseline, as a share of the font size: capitals then stand in the middle.
constexpr float kAscent = 0.975f;
// Arabic letters hang much lower.
constexpr float kRightToLeftAscent = 0.87f;
constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr float kLargestFontSize = 2048;
// Keeps lengths within Pango's integers.
constexpr float kWidestLayout = 1e6f;
// A box that was sized from a measurement must hold that text again, whatever rounding did in between.
constexpr float kFitTolerance = 0.05f;

// Pango tries the families in this order. Any language but Japanese and Korean gets the SC forms
// of the characters they share.
std::string FontFamilies(std::string_view language) {
    const char* han = language == "ja" ? "JP" : language == "ko" ? "KR" : "SC";
    return fmt::format("Quicksand,Noto Sans,Noto Sans Arabic,Noto Sans CJK {}", han);
}

int ToPango(float length) {
    // Pango counts 1024 units to the pixel, so the widest layout is 1,024,000,000 units, about
    // half of what an int holds.
    return pango_units_from_double(std::clamp(length, -kWidestLayout, kWidestLayout));
}

float FromPango(int units) {
    return static_cast<float>(units) / PANGO_SCALE;
}

// Whole sizes only, so that labels of about one size share their glyphs.
float WholeSize(float size) {
    // 23.6 becomes 24, and anything below 1 becomes 1, so that Scale is never zero when Room is
    // divided by it.
    return size >= 1 ? std::round(std::min(size, kLargestFontSize)) : 1;
}

// Also aligns each line within the block, through `anchor.x`.
Vec2 AnchorOf(const TextStyle& style, bool rightToLeft) {
    Vec2 anchor{0.5f};
    if (style.align == TextAlign::Left) anchor.x = 0;
    if (style.align == TextAlign::Right) anchor.x = 1;
    if (style.align == TextAlign::Start) anchor.x = rightToLeft ? 1 : 0;
    if (style.align == TextAlign::End) anchor.x = rightToLeft ? 0 : 1;
    if (style.verticalAlign == VerticalAlign::Bottom) anchor.y = 0;
    if (style.verticalAlign == VerticalAlign::Top) anchor.y = 1;
    return anchor;
}

}  // namespace

// One text on its way to a layout.
class Typesetter::Block {
public:
    Block(Typesetter& typesetter, std::string_view richText, const TextStyle& style)
        : typesetter(typesetter), style(style) {
        characters = ParseRichText(richText, WholeSize(style.size));
        metrics.rightToLeft = IsRightToLeft(characters, style.direction);
        metrics.anchor = AnchorOf(style, metrics.rightToLeft);
        characters = IsolateNumbers(characters, metrics.rightToLeft);

        PangoContext* context = typesetter.context.get();
        // The direction is set on the shared context before the layout is made from it. With
        // automatic direction off, every paragraph keeps it, whatever its own first letter.
        pango_context_set_base_dir(context, metrics.rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
        layout.reset(pango_layout_new(context));
        pango_layout_set_auto_dir(layout.get(), false);
        HandOverText();
    }

    // The largest size that fits with every word whole; words are broken only when the smallest size is too wide.
    void Fit() {
        const float largest = WholeSize(style.size);
        if (BreakLines(largest)) return;
        // Without a minimum size, both bounds are equal and the search is skipped.
        float low = style.minSize > 0 ? std::min(WholeSize(style.minSize), largest) : largest;
        float tooLarge = largest;
        // Halves the range between a size that is hoped to fit and one that does not. From 10 to
        // 24, with 18 the largest that fits, it tries 17, 20, 18 and 19, and ends with 18.
        while (tooLarge - low > 1) {
            const float middle = std::floor((low + tooLarge) / 2);
            (BreakLines(middle) ? low : tooLarge) = middle;
        }
        // The last size tried may have been one that was too large, so the lines are broken again
        // at the chosen one.
        if (BreakLines(low) || !Wraps()) return;
        LoosenLongWords();
        BreakLines(low);
    }

    TextLayout Place() {
        TextLayout result{metrics};
        const float innerWidth = metrics.size.x - style.margins.left - style.margins.right;
        const float ascent = metrics.rightToLeft ? kRightToLeftAscent : kAscent;
        float top = metrics.size.y - style.margins.top;
        for (const Line& line : lines) {
            // At size 24 a line is 30 high, and its baseline lies 23.4 below its top in a
            // left-to-right text.
            Vec2 pen{style.margins.left + (innerWidth - line.width) * metrics.anchor.x, top - line.fontSize * ascent};
            for (GSList* run = line.runs; run; run = run->next)
                PlaceRun(*static_cast<PangoGlyphItem*>(run->data), pen, result);
            top -= line.fontSize * kLineHeightPerSize + LineGap();
        }
        return result;
    }

private:
    struct Line {
        // Belongs to the Pango layout, and holds only until its text, attributes or width change.
        GSList* runs = nullptr;
        float width = 0;
        // Of its largest character.
        float fontSize = 0;
    };

    void HandOverText() {
        const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        std::string text;
        characterAtByte.clear();
        for (const RichCharacter& character : characters) {
            const std::size_t start = text.size();
            char bytes[6];
            text.append(bytes, g_unichar_to_utf8(character.code, bytes));
            // Pango counts in bytes, so each byte of a character leads back to it: "é" fills two
            // entries.
            characterAtByte.resize(text.size(), &character);

            const auto apply = [&](PangoAttribute* attribute) {
                attribute->start_index = start;
                attribute->end_index = text.size();
                // Takes ownership of the attribute and joins it with an equal neighbour, so a
                // stretch of one scale stays one piece.
                pango_attr_list_change(attributes.get(), attribute);
            };
            if (character.scale != 1) apply(pango_attr_scale_new(character.scale));
            if (character.sprite) {
                const int side = ToPango(kLayoutSize * kSpriteSide * character.scale);
                // Pango's y axis points down, so this square stands on the baseline. At scale 1
                // its side is 64 × 1.15 = 73.6 pixels of the layout.
                const PangoRectangle room{0, -side, side, side};
                apply(pango_attr_shape_new(&room, &room));
            }
        }
        // Spacing would tear joined letters apart.
        if (style.letterSpacing != 0 && !metrics.rightToLeft) {
            pango_attr_list_insert(attributes.get(),
                                   pango_attr_letter_spacing_new(ToPango(style.letterSpacing * kLayoutSize)));
        }
        // Otherwise Pango may add a hyphen where it breaks inside a word.
        pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(false));
        pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
        pango_layout_set_attributes(layout.get(), attributes.get());
    }

    // Returns whether the text fits its box at that size.
    bool BreakLines(float fontSize) {
        // Set first, because Scale, LineGap and MeasureLine read it.
        metrics.fontSize = fontSize;
        const Vec2 margins{style.margins.left + style.margins.right, style.margins.top + style.margins.bottom};
        // The font stays at the layout size, and the box is scaled instead: 300 pixels at size 24
        // become about 800.
        pango_layout_set_width(layout.get(), Wraps() ? ToPango(Room() / Scale()) : -1);

        lines.clear();
        // Every line adds a gap, but there is one gap fewer than lines. Two lines at size 24 with
        // a spacing of 0.5 make -12 + 2 × (30 + 12) = 72.
        Vec2 size{0, -LineGap()};
        for (GSList* each = pango_layout_get_lines_readonly(layout.get()); each; each = each->next) {
            const Line& line = lines.emplace_back(MeasureLine(*static_cast<PangoLayoutLine*>(each->data)));
            size.x = std::max(size.x, line.width);
            size.y += line.fontSize * kLineHeightPerSize + LineGap();
        }
        metrics.size = size + margins;
        metrics.lineCount = static_cast<int>(lines.size());
        const auto within = [](float length, float limit) { return limit <= 0 || length <= limit + kFitTolerance; };
        metrics.fits = within(metrics.size.x, style.maxWidth) && within(metrics.size.y, style.maxHeight);
        return metrics.fits;
    }

    // Lets the words that are wider than the box break between any two letters. Pango has a mode for this, but in it
    // an accent on a space, or a stray emoji modifier, aborts the process.
    void LoosenLongWords() {
        std::vector<bool> tooWide(characters.size());
        for (const Line& line : lines) {
            for (GSList* run = line.runs; run && line.width > Room(); run = run->next) {
                const PangoItem& item = *static_cast<PangoGlyphItem*>(run->data)->item;
                // The run's byte offset gives its first character, and its length is counted in
                // characters, as the vector is.
                std::fill_n(tooWide.begin() + (characterAtByte[item.offset] - characters.data()), item.num_chars, true);
            }
        }
        // One entry for each character and one for the end, so the indices match those of
        // `characters`.
        const PangoLogAttr* boundaries = pango_layout_get_log_attrs_readonly(layout.get(), nullptr);
        std::vector<RichCharacter> loosened;
        for (std::size_t i = 0; i < characters.size(); ++i) {
            const bool withinWord = i > 0 && !boundaries[i].is_line_break && !boundaries[i].is_white;
            // Breaks go only between whole letters, never before an accent that belongs to the
            // letter in front.
            if (tooWide[i] && withinWord && boundaries[i].is_char_break)
                loosened.push_back({.code = kZeroWidthSpace, .scale = characters[i].scale});
            loosened.push_back(characters[i]);
        }
        characters = std::move(loosened);
        // The byte map still points into the replaced vector until this rebuilds it. The lines are
        // stale too, until the caller breaks them again.
        HandOverText();
    }

    Line MeasureLine(const PangoLayoutLine& source) const {
        // An empty line has no runs and takes the full font size, so that it still has a height.
        Line line{.runs = source.runs, .fontSize = source.runs ? 0 : metrics.fontSize};
        for (GSList* each = source.runs; each; each = each->next) {
            const auto& run = *static_cast<PangoGlyphItem*>(each->data);
            line.width += FromPango(pango_glyph_string_get_width(run.glyphs)) * Scale();
            // The first character speaks for its whole run, since a change of scale starts a new
            // one.
            line.fontSize = std::max(line.fontSize, metrics.fontSize * characterAtByte[run.item->offset]->scale);
        }
        return line;
    }

    void PlaceRun(const PangoGlyphItem& run, Vec2& pen, TextLayout& result) {
        for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& info = run.glyphs->glyphs[i];
            // The cluster is a byte offset within the run. Letters joined into one glyph take the
            // colour and weight of the first.
            const RichCharacter& character = *characterAtByte[run.item->offset + run.glyphs->log_clusters[i]];
            const Vec2 offset{FromPango(info.geometry.x_offset), -FromPango(info.geometry.y_offset)};
            const Vec2 origin = pen + offset * Scale();
            // Moves before anything is skipped, so that blanks still take up their room. The pen
            // is the caller's, and the next run goes on from here.
            pen.x += FromPango(info.geometry.width) * Scale();

            Glyph glyph{.scale = character.scale};
            // Tested first: the shape attribute leaves an empty glyph in the sprite's place, which
            // the next branch would skip.
            if (character.sprite) {
                glyph.kind = Glyph::Kind::Sprite;
                glyph.index = *character.sprite;
            } else if (info.glyph == PANGO_GLYPH_EMPTY) {
                continue;
            } else {
                const bool missing = info.glyph & PANGO_GLYPH_UNKNOWN_FLAG;
                result.metrics.hasMissingGlyphs |= missing;
                glyph.kind = info.attr.is_color ? Glyph::Kind::Emoji : Glyph::Kind::Letter;
                glyph.font = typesetter.KeepFont(run.item->analysis.font);
                // A font's first glyph is its empty box.
                glyph.index = missing ? 0 : info.glyph;
                if (!glyph.font) continue;
            }
            result.glyphs.push_back({glyph, origin, character.color, character.bold});
        }
    }

    bool Wraps() const { return style.wrap && style.maxWidth > 0; }
    float Room() const {
        // Half the tolerance here and all of it in the fit test, so a line that just fills the
        // width is not then found too wide.
        return std::max(style.maxWidth - style.margins.left - style.margins.right, 0.0f) + kFitTolerance / 2;
    }
    float Scale() const { return metrics.fontSize / kLayoutSize; }
    float LineGap() const { return metrics.fontSize * style.lineSpacing; }

    Typesetter& typesetter;
    const TextStyle& style;
    std::vector<RichCharacter> characters;
    // Points into `characters`, so it has to be rebuilt whenever that vector changes.
    std::vector<const RichCharacter*> characterAtByte;
    OwnedObject<PangoLayout> layout;
    std::vector<Line> lines;
    TextMetrics metrics;
};

Typesetter::Typesetter() : fontMap(pango_cairo_font_map_new()), context(pango_font_map_create_context(fontMap.get())) {
    // Hinting and rounding are right for one size only, and the layout is scaled.
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);
}

void Typesetter::SetLanguage(const std::string& code) {
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), FontFamilies(code).c_str());
    pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
    // In pixels rather than points, so the screen's resolution plays no part.
    pango_font_description_set_absolute_size(font.get(), ToPango(kLayoutSize));
    pango_context_set_font_description(context.get(), font.get());
    // Fonts know Chinese only by region.
    pango_context_set_language(context.get(), pango_language_from_string(code == "zh" ? "zh-cn" : code.c_str()));
}

TextLayout Typesetter::Layout(std::string_view richText, const TextStyle& style) {
    Block block(*this, richText, style);
    block.Fit();
    return block.Place();
}

cairo_scaled_font_t* Typesetter::KeepFont(PangoFont* font) {
    if (!font) return nullptr;
    // Holds one reference to each font, however many glyphs use it. Layouts keep the bare pointer
    // after their block and its Pango layout are gone.
    if (std::ranges::none_of(keptFonts, [&](const auto& kept) { return kept.get() == font; }))
        keptFonts.emplace_back(PANGO_FONT(g_object_ref(font)));
    // Still owned by the Pango font, so the caller must not release it.
    return pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
}

}  // namespace tallowin

#ifdef __SANITIZE_ADDRESS__
// Fontconfig reads its configuration once for the whole process, and a few bytes of that are never freed.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so";
}

extern "C" const char* __lsan_default_options() {
    // Leaves out the list of matched suppressions that would otherwise be printed at exit.
    return "print_suppressions=0";
}
#endif
