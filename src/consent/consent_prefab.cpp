/*
 * Builds the scene objects of the privacy flow in code. BuildConsent adds an object under the
 * parent and a separate canvas, hands both to the built-in provider, builds the age popup on the
 * canvas and gives that popup to the manager. BuildAgePopup creates the widgets and stores the
 * ones that the popup works with in its Ref fields.
 */
#include "consent/consent_prefab.h"

#include "consent/age_popup.h"
#include "consent/kav_usercentrics_manager.h"
#include "engine/ui/builders.h"
#include "sdk/built_in_consent_prefab.h"

namespace tallowin {
namespace {

constexpr int kSortingOrder = 100;

constexpr float kCardWidth = 760;
constexpr float kConfirmWidth = 260;
constexpr float kGreetingPadding = 12;
constexpr float kEmblemSize = 40;
constexpr float kFigureSize = 104;
const Vec2 kFigurePlateSize{220, 140};

void AddGreeting(UiParent card) {
    Panel& sign = AddPanel(card, "greeting", Theme::kGold, Theme::kTileRadius);
    sign.Row(Theme::kGap).Padding(Theme::kCardPadding, kGreetingPadding);
    AddLabel(sign, {}, kEmblemSize, kWhite).SetText("🌻");
    AddLabel(sign, "AGE_GREETING", Theme::kHeadingSize, Theme::kInk).OneLine();
    AddLabel(sign, {}, kEmblemSize, kWhite).SetText("🐴");
}

// The label is returned, not the plate, because the popup writes the age into it.
Label& AddFigure(UiParent card) {
    Panel& plate = AddTile(AddRow(card), "age_figure").Size(kFigurePlateSize.x, kFigurePlateSize.y).Padding(0);
    return AddLabel(plate, {}, kFigureSize, Theme::kGreen).AlignText(TextAlign::Centre);
}

AgePopup& BuildAgePopup(SceneObject& canvas) {
    View& view = AddModal(canvas, "age_popup");
    auto& popup = view.Object().Add<AgePopup>();
    // AgePopup::OnCreated and Show work through these references, so each of them has to be filled
    // before those run.
    popup.view = view;

    Panel& card = AddCard(*view.body).Width(kCardWidth);
    AddGreeting(card);
    popup.ageCheckLabel = AddTitle(card);
    popup.ageLabel = AddFigure(card);

    Widget& controls = AddRow(card, "controls");
    AddIconButton(controls, "age_minus", Icon::Minus).OnClick(popup, [&popup] { popup.StepAge(-1); });
    popup.ageSlider = AddSlider(controls, "age_slider", AgePopup::kLowestAge, AgePopup::kHighestAge);
    AddIconButton(controls, "age_plus", Icon::Plus).OnClick(popup, [&popup] { popup.StepAge(1); });

    AddCaption(card, "AGE_REASON").AlignText(TextAlign::Centre);
    popup.confirmAgeButton = AddConfirmButton(AddRow(card), "age_confirm", "AGE_CONFIRM").Width(kConfirmWidth);
    return popup;
}

}  // namespace

KAV_Usercentrics_Manager& BuildConsent(SceneObject& parent) {
    SceneObject& object = parent.AddChild("consent");
    SceneObject& canvas = AddCanvas("consent_canvas", kSortingOrder);
    BuildBuiltInConsent(object, canvas);
    AgePopup& agePopup = BuildAgePopup(canvas);
    auto& manager = object.Add<KAV_Usercentrics_Manager>();
    // The popup sits under the canvas and not under the manager's object, so it is set here; the
    // manager's own search covers just what lies below it.
    manager.ageDeclarationPopup = agePopup;
    return manager;
}

}  // namespace tallowin
