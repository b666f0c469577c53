/*
 * Creates the provider component on a child of the parent, works out its country code, and builds
 * two modal layers on the canvas. The provider comes first because the buttons of both layers bind
 * their clicks to it. The settings layer also fills the provider's list of switches as it goes, so
 * the provider ends up holding the toggles as well as both views.
 */
#include "sdk/built_in_consent_prefab.h"

#include "engine/ui/builders.h"
#include "platform/settings.h"
#include "platform/system_locale.h"
#include "sdk/built_in_consent.h"
#include "sdk/consent_regions.h"

namespace tallowin {
namespace {

constexpr float kCardWidth = 880;
// With an emblem of 36 on a plate of 64, there are 14 units of plate on each side.
constexpr float kEmblemPlateSize = 64;
constexpr float kEmblemSize = 36;
// Tighter than a usual card, so that every purpose is in sight without scrolling.
constexpr float kSettingsPadding = 22;
constexpr float kSettingsGap = 10;
constexpr float kScrollBarRoom = 14;

struct Assurance {
    const char* emblem;
    const char* key;
};

constexpr Assurance kAssurances[] = {
    {"🏡", "CONSENT_STAYS_HERE"},
    {"🐴", "CONSENT_SAME_GAME"},
    {"🔧", "CONSENT_CHANGE_LATER"},
};

// Gives back the plate and not the label on it, so that a caller can move the whole emblem within
// its row, as AddPurposeRow does.
Panel& AddEmblem(UiParent parent, const char* emblem) {
    Panel& plate = AddPanel(parent, "emblem", Theme::kSand, Theme::kRound).Size(kEmblemPlateSize);
    AddLabel(plate, {}, kEmblemSize, kWhite).AlignText(TextAlign::Centre).SetText(emblem);
    return plate;
}

View& BuildBanner(SceneObject& canvas, BuiltInConsent& provider) {
    View& view = AddModal(canvas, "consent_banner");
    Panel& card = AddCard(*view.body).Width(kCardWidth);
    AddTitle(card, "CONSENT_TITLE");
    AddBody(card, "CONSENT_QUESTION").AlignText(TextAlign::Centre);

    Panel& assurances = AddTile(card, "assurances");
    for (const Assurance& assurance : kAssurances) {
        Widget& row = AddRow(assurances);
        AddEmblem(row, assurance.emblem);
        AddBody(row, assurance.key).FillWidth();
    }

    // The two answers are of one size and weight. Neither is in the middle, where a second tap meant for the screen
    // before would land.
    Widget& buttons = AddRow(card, "buttons");
    AddRefuseButton(buttons, "consent_deny_all", "CONSENT_DENY_ALL")
        .FillWidth()
        .OnClick(provider, &BuiltInConsent::DenyAll);
    AddNeutralButton(buttons, "consent_settings", "CONSENT_SETTINGS")
        .FillWidth()
        .OnClick(provider, &BuiltInConsent::ShowSecondLayer);
    // AcceptAll acts on the player's behalf and leaves express denials in place, so a tap by the
    // player goes to a handler of its own. DenyAll already counts as the player's own choice and
    // is bound directly.
    AddConfirmButton(buttons, "consent_accept_all", "CONSENT_ACCEPT_ALL")
        .FillWidth()
        .OnClick(provider, &BuiltInConsent::OnAcceptAllClick);
    return view;
}

// Rearranges a finished toggle row instead of building one: the emblem goes to place 0, a column
// of texts to place 1, and the rest of the row follows. The title is looked up by the name
// "label", which has to match what AddToggleRow calls it.
Toggle& AddPurposeRow(UiParent list, const ConsentPurpose& purpose) {
    Toggle& row = AddToggleRow(list, purpose.switchName, purpose.titleKey);
    SceneObject& title = row.Object().Child("label");
    AddEmblem(row, purpose.emblem).Object().SetSiblingIndex(0);

    Widget& texts = AddColumn(row, "texts").Gap(0).FillWidth();
    texts.Object().SetSiblingIndex(1);
    // Moved before the caption is added, so the title is the column's first child and the
    // description its second.
    title.SetParent(texts.Object(), Keep::Local);
    AddCaption(texts, purpose.descriptionKey);
    return row;
}

View& BuildSettingsLayer(SceneObject& canvas, BuiltInConsent& provider) {
    View& view = AddModal(canvas, "consent_settings_layer");
    Panel& card = AddCard(*view.body).Width(kCardWidth).FillHeight().Padding(kSettingsPadding).Gap(kSettingsGap);
    AddTitle(card, "CONSENT_SETTINGS_TITLE").OneLine();

    Widget& list = AddScrollView(card, "consent_purposes").content->Padding(kScrollBarRoom, 0).Gap(0);
    for (const ConsentPurpose& purpose : kConsentPurposes) {
        // The list of switches is empty only before the first row, so five purposes get four
        // dividers and none stands above the first. This needs a provider whose list starts out
        // empty.
        if (!provider.switches.empty()) AddDivider(list);
        // Added in the order of kConsentPurposes, so a switch and its purpose share an index.
        provider.switches.emplace_back(AddPurposeRow(list, purpose));
    }

    Widget& buttons = AddRow(card, "buttons");
    AddIconButton(buttons, "consent_back", Icon::ArrowLeft).OnClick(provider, &BuiltInConsent::ShowFirstLayer);
    AddConfirmButton(buttons, "consent_save", "CONSENT_SAVE")
        .FillWidth()
        .OnClick(provider, &BuiltInConsent::OnSaveClick);
    return view;
}

}  // namespace

BuiltInConsent& BuildBuiltInConsent(SceneObject& parent, SceneObject& canvas) {
    auto& provider = parent.AddChild("consent_provider").Add<BuiltInConsent>();
    const std::string named = Settings::Get().GetString("country");
    // A named country wins over the device's even if it is no valid code: "de" gives "DE", while
    // "Germany" gives an empty code, which IsBannerRequiredIn answers with yes.
    provider.countryCode = ToCountryCode(named.empty() ? SystemLocale::Get().country : named);
    provider.banner = BuildBanner(canvas, provider);
    provider.settingsLayer = BuildSettingsLayer(canvas, provider);
    return provider;
}

}  // namespace tallowin
