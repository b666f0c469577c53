/*
 * Shows the current language between two arrows that step through the locales in a ring.
 * FindSelected waits for the localization, then fills in the label and sets inited; until then
 * Step ignores presses.
 */
#include "game/hud/language_select.h"

#include "engine/text/localization.h"
#include "game/hud/animated_button.h"

namespace tallowin {

Routine LanguageSelect::FindSelected() {
    co_await Until([] { return Localization::Get().IsReady(); });
    selected = static_cast<int>(Localization::Get().SelectedIndex());
    choice->SetText(Localization::Get().Selected().name);
    inited = true;
}

void LanguageSelect::Step(int by) {
    if (!inited) return;
    Localization& localization = Localization::Get();
    const int count = static_cast<int>(localization.Locales().size());
    // Adding count keeps the sum from going below zero, where % would give a negative index. With
    // 5 locales, a step of -1 from 0 gives 4 and a step of 1 from 4 gives 0.
    selected = (selected + by + count) % count;
    localization.Select(static_cast<std::size_t>(selected));
    choice->SetText(localization.Selected().name);
}

LanguageSelect& BuildLanguageSelect(UiParent parent) {
    Panel& tile = AddTile(parent, "language_select");
    auto& picker = tile.Object().Add<LanguageSelect>();
    picker.LanguageName = AddCaption(tile, "SETTINGS_LANGUAGE").OneLine().AlignText(TextAlign::Centre);

    Widget& row = AddRow(tile);
    AddIconButton<AnimatedButton>(row, "language_previous", Icon::ArrowLeft)
        .OnClick(picker, &LanguageSelect::SetPrevLocaleSelected);
    picker.choice = AddHeading(row).OneLine().AlignText(TextAlign::Centre).FillWidth();
    AddIconButton<AnimatedButton>(row, "language_next", Icon::ArrowRight)
        .OnClick(picker, &LanguageSelect::SetNextLocaleSelected);
    return picker;
}

}  // namespace tallowin
