/*
 * Turns a rich text and its style into quads in two steps. State::Find gives the cached layout,
 * setting the text anew when neither generation holds it, and one of two glyph sheets composes
 * quads from that layout for the screen or for the world. Measuring stops after the first step, so
 * it paints nothing. Every lookup first checks the selected language, since a change of it drops
 * all layouts. A layout that Find hands out is a reference into the cache, to be used before the
 * next lookup.
 */
#include "engine/text/text.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/text/glyph_sheet.h"
#include "engine/text/localization.h"
#include "engine/text/typesetter.h"
#include "engine/text/world_label.h"

namespace tallowin {
namespace {

// Larger letters are stretched: a few of them would fill a page.
constexpr float kLargestPaintedSize = 192;
// With two generations, the cache holds at most 1024 texts.
constexpr std::size_t kTextsPerGeneration = 512;

// All world labels share two sizes of glyph: one for price tags and displays, one for signs.
constexpr float kSmallWorldGlyph = 56;
constexpr float kLargeWorldGlyph = 128;
constexpr float kLargeWorldGlyphFromMetres = 0.15f;

struct CacheKey {
    std::string text;
    TextStyle style;

    bool operator==(const CacheKey&) const = default;
};

struct CacheKeyHash {
    std::size_t operator()(const CacheKey& key) const {
        // Styles that differ elsewhere, in alignment say, get the same hash and are told apart by
        // the comparison.
        return std::hash<std::string>{}(key.text) ^ std::hash<float>{}(key.style.size + key.style.maxWidth);
    }
};

struct CachedText {
    TextLayout layout;
    // Weak, so that the cache keeps no old atlas page alive; quads are quick to make again.
    std::weak_ptr<const ShapedText> shaped;
};

}  // namespace

struct Text::State {
    // What was not asked for during a whole generation is dropped.
    CachedText& Find(std::string_view richText, const TextStyle& style) {
        // Has to come first: it may clear both maps, and it makes the typesetter that Layout uses.
        FollowLanguage();
        CacheKey key{std::string(richText), style};
        // Labels that differ only in colour then share one entry.
        key.style.color = kWhite;
        if (const auto found = recent.find(key); found != recent.end()) return found->second;

        // Taken out before the generations change, because the exchange overwrites `older` and
        // would drop the entry just asked for.
        auto kept = older.extract(key);
        if (recent.size() >= kTextsPerGeneration) older = std::exchange(recent, {});
        if (kept) return recent.insert(std::move(kept)).position->second;
        return recent.emplace(std::move(key), CachedText{Layout(richText, style)}).first->second;
    }

    TextLayout Layout(std::string_view richText, const TextStyle& style) {
        TextLayout layout = typesetter->Layout(richText, style);
        // Only the painter knows which sprites are registered. The answer is cached with the
        // layout, so registering a sprite has to forget the texts.
        layout.metrics.hasMissingGlyphs |= std::ranges::any_of(layout.glyphs, [&](const PlacedGlyph& placed) {
            return placed.glyph.kind == Glyph::Kind::Sprite && !painter.HasSprite(static_cast<int>(placed.glyph.index));
        });
        return layout;
    }

    void FollowLanguage() {
        const std::string& selected = Localization::Get().Selected().code;
        if (language == selected) return;
        language = selected;
        if (!typesetter) typesetter.emplace();
        typesetter->SetLanguage(language);
        ForgetTexts();
    }

    void ForgetTexts() {
        recent.clear();
        older.clear();
    }

    std::optional<Typesetter> typesetter;
    std::string language;
    // Stands before the two sheets, which are constructed with it.
    GlyphPainter painter;
    GlyphSheet screenGlyphs{painter, GlyphSheet::Use::Screen};
    GlyphSheet worldGlyphs{painter, GlyphSheet::Use::World};
    std::unordered_map<CacheKey, CachedText, CacheKeyHash> recent;
    std::unordered_map<CacheKey, CachedText, CacheKeyHash> older;
};

Text::Text() : state(std::make_unique<State>()) {}

Text::~Text() = default;

std::shared_ptr<const ShapedText> Text::Shape(std::string_view richText, const TextStyle& style) {
    CachedText& cached = state->Find(richText, style);
    std::shared_ptr<const ShapedText> shaped = cached.shaped.lock();
    if (!shaped) {
        // A text of size 300 keeps its layout of 300, but its glyphs are painted at 192.
        const float paintedSize = std::min(cached.layout.metrics.fontSize, kLargestPaintedSize);
        shaped = std::make_shared<ShapedText>(state->screenGlyphs.Compose(cached.layout, style, paintedSize));
        cached.shaped = shaped;
    }
    return shaped;
}

std::shared_ptr<const ShapedText> Text::ShapeForWorld(std::string_view richText, const TextStyle& style,
                                                      float metresPerPixel) {
    const TextLayout& layout = state->Find(richText, style).layout;
    // Size 24 at 0.01 metres per pixel is 0.24 metres and takes the large glyphs; at 0.005 it is
    // 0.12 and takes the small ones.
    const bool large = layout.metrics.fontSize * metresPerPixel >= kLargeWorldGlyphFromMetres;
    return std::make_shared<ShapedText>(
        state->worldGlyphs.Compose(layout, style, large ? kLargeWorldGlyph : kSmallWorldGlyph));
}

TextMetrics Text::Measure(std::string_view richText, const TextStyle& style) {
    return state->Find(richText, style).layout.metrics;
}

Bitmap Text::Picture(std::string_view richText, int side) {
    // Without a box, the text neither wraps nor shrinks here.
    const TextStyle style{.size = kLayoutSize, .align = TextAlign::Centre};
    return state->painter.PaintFitted(state->Find(richText, style).layout, std::max(side, 1));
}

void Text::SetInlineSprite(int index, const Bitmap& picture) {
    state->painter.SetSprite(index, picture);
    state->screenGlyphs.Forget();
    state->worldGlyphs.Forget();
    // The cached texts may still point to quads with the former picture.
    state->ForgetTexts();
}

Atlas& Text::SharedAtlas() {
    return state->screenGlyphs.GetAtlas();
}

void Text::ForgetScreenGlyphs() {
    state->screenGlyphs.Forget();
    // Otherwise Shape would go on returning quads that someone still holds, with glyphs on older
    // pages.
    state->ForgetTexts();
}

void Text::RefreshWorldLabels() {
    // The list is emptied before the loop, so a label that is added during a refresh waits for the
    // next call.
    for (const Ref<WorldLabel>& label : std::exchange(staleWorldLabels, {})) {
        if (label) label->Refresh();
    }
}

bool Text::HasOpenedFonts() const {
    return state->typesetter.has_value();
}

}  // namespace tallowin
