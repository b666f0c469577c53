/*
 * Assembles the parts of a screen as scene objects that carry a Widget and, where needed, a
 * component on top, then sets their theme colours, sizes and layout. Larger parts are built from
 * the smaller ones, so a change to AddPanel, AddLabel or AddButtonPlate reaches whatever is made
 * with them. What changes with a toggle's state is set in its `look` callback, which takes 0 for
 * off and 1 for on and blends between them. The callbacks hold plain references to the parts they
 * colour and move, so those parts must live as long as the toggle.
 */
#include "engine/ui/builders.h"

#include "engine/scene/scene.h"

namespace tallowin {
namespace {

constexpr float kCardShadow = 28;
constexpr float kPillShadow = 12;
constexpr float kPillHeight = 56;
constexpr float kHairline = 2;
// Room for the entries' shadows and for the scroll bar.
constexpr float kScrollPadding = 14;

constexpr float kButtonLip = 8;
constexpr float kButtonSheen = 0.14f;
constexpr float kButtonShadow = 8;
constexpr float kButtonSidePadding = 18;
constexpr float kButtonEndPadding = 7;
constexpr float kButtonGap = 10;
constexpr float kTextButtonWidth = 130;

const Vec2 kSwitchSize{104, 58};
constexpr float kSwitchKnobSize = 46;
constexpr float kSwitchTickSize = 26;

constexpr float kTabGap = 10;
constexpr float kTabSidePadding = 14;

struct ButtonColors {
    Color plate;
    Color face;
};

ButtonColors ColorsOf(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Confirm: return {Theme::kGreen, kWhite};
        case ButtonKind::Refuse: return {Theme::kRed, kWhite};
        case ButtonKind::Money: return {Theme::kGold, Theme::kInk};
        case ButtonKind::Premium: return {Theme::kBlue, kWhite};
        case ButtonKind::Neutral: break;
    }
    // Neutral leaves the switch and gets its colours here, as would a kind without a case of its
    // own.
    return {Color::Hex(0xF3DDB0), Theme::kInk};
}

Panel& AddButtonPlate(SceneObject& object, Color color, float sidePadding) {
    Panel& plate = object.Add<Panel>(color, Theme::kButtonRadius);
    plate.lip = kButtonLip;
    plate.sheen = kButtonSheen;
    plate.shadow = kButtonShadow;
    // The last padding is 7 + 8 = 15: the lip takes its height from the plate, and the content has
    // to stay clear of it.
    plate.Row(kButtonGap).Padding(sidePadding, kButtonEndPadding, sidePadding, kButtonEndPadding + kButtonLip);
    // A square minimum that callers may replace: a text button sets a wider one, while an icon
    // button fixes its width instead.
    return plate.Height(Theme::kMinButtonSize).MinSize(Theme::kMinButtonSize, Theme::kMinButtonSize);
}

}  // namespace

// Makes a root that the other builders can hang parts from. The Widget goes on before the Canvas,
// the same order as in AddElement.
SceneObject& AddCanvas(std::string name, int sortingOrder) {
    SceneObject& object = Scene::Get().Add(std::move(name));
    object.SetLayer(kUiLayer);
    object.Add<Widget>();
    object.Add<Canvas>(sortingOrder);
    return object;
}

Widget& AddWidget(UiParent parent, std::string name) {
    return parent.object.AddChild(std::move(name)).Add<Widget>();
}

Widget& AddRow(UiParent parent, std::string name) {
    return AddWidget(parent, std::move(name)).Row(Theme::kGap);
}

Widget& AddColumn(UiParent parent, std::string name) {
    return AddWidget(parent, std::move(name)).Column(Theme::kGap).Stretch();
}

Widget& AddSpacer(UiParent parent) {
    // Having no content, it asks for no width of its own and takes what its neighbours leave; two
    // spacers in one row share that by weight.
    return AddWidget(parent, "spacer").Fill();
}

Widget& AddSafeArea(UiParent parent, std::string name) {
    return AddWidget(parent, std::move(name)).Fill().Padding(Theme::kSafeMargin);
}

View& AddView(UiParent parent, std::string name, Transition transition) {
    return AddElement<View>(parent, std::move(name), transition).Fill();
}

View& AddModal(UiParent parent, std::string name) {
    View& view = AddView(parent, std::move(name), Transition::Pop);
    // The backdrop covers the window, not just the view, and has to be told to catch the pointer
    // because AddPanel does not set that. Content belongs in `body`, which keeps to the safe
    // margin.
    AddPanel(view, "backdrop", Theme::kBackdrop, 0).CoverWindow().GetWidget().catchesPointer = true;
    view.body = AddSafeArea(view, "body");
    return view;
}

ScrollView& AddScrollView(UiParent parent, std::string name, Axis axis) {
    // Content longer than the view must start at its top left. Centred, a content of 1000 in a
    // view of 600 would begin 200 above the visible part.
    ScrollView& scroll = AddElement<ScrollView>(parent, std::move(name)).Fill().Align(kTopLeft);
    scroll.axis = axis;
    // The content fills the view only across the scroll axis; along it the length follows from the
    // entries. A row needs the Stretch that AddColumn already includes.
    scroll.content =
        axis == kVertical ? AddColumn(scroll, "content").FillWidth() : AddRow(scroll, "content").Stretch().FillHeight();
    scroll.content->Padding(kScrollPadding);
    return scroll;
}

Panel& AddPanel(UiParent parent, std::string name, Color color, float radius) {
    return AddElement<Panel>(parent, std::move(name), color, radius);
}

Panel& AddCard(UiParent parent, std::string name) {
    Panel& card = AddPanel(parent, std::move(name), Theme::kCream, Theme::kCardRadius);
    card.shadow = kCardShadow;
    card.GetWidget().catchesPointer = true;
    return card.Column(Theme::kGap).Stretch().Padding(Theme::kCardPadding);
}

Panel& AddTile(UiParent parent, std::string name) {
    Panel& tile = AddPanel(parent, std::move(name), Theme::kPaper, Theme::kTileRadius);
    tile.borderWidth = kHairline;
    tile.borderColor = Theme::kTan;
    return tile.Column(Theme::kGap / 2).Stretch().Padding(Theme::kGap);
}

Panel& AddPill(UiParent parent, std::string name) {
    // The radius is half the minimum height, 28 of 56, so the ends are half circles at that height
    // and the smallest pill is a full circle.
    Panel& pill = AddPanel(parent, std::move(name), Theme::kCream, kPillHeight / 2);
    pill.shadow = kPillShadow;
    return pill.Row(kButtonGap).Padding(kButtonSidePadding, Theme::kGap / 2).MinSize(kPillHeight, kPillHeight);
}

Panel& AddDivider(UiParent parent) {
    return AddPanel(parent, "divider", Theme::kTan, 0).FillWidth().Height(kHairline);
}

Label& AddLabel(UiParent parent, std::string key, float size, Color color) {
    Label& label = AddElement<Label>(parent, "label", TextStyle{.size = size, .color = color});
    // An empty key is never set, which leaves the label waiting for its text.
    if (!key.empty()) label.SetKey(std::move(key));
    return label;
}

Label& AddTitle(UiParent parent, std::string key) {
    return AddLabel(parent, std::move(key), Theme::kTitleSize, Theme::kInk).AlignText(TextAlign::Centre);
}

Label& AddHeading(UiParent parent, std::string key) {
    return AddLabel(parent, std::move(key), Theme::kHeadingSize, Theme::kInk);
}

Label& AddBody(UiParent parent, std::string key) {
    return AddLabel(parent, std::move(key), Theme::kBodySize, Theme::kInk);
}

Label& AddCaption(UiParent parent, std::string key) {
    return AddLabel(parent, std::move(key), Theme::kSmallSize, Theme::kSoftInk);
}

Image& AddImage(UiParent parent, std::string name, Sprite sprite) {
    Image& image = AddElement<Image>(parent, std::move(name));
    image.SetSprite(std::move(sprite));
    return image;
}

Image& AddIcon(UiParent parent, Icon icon, Color color, float size) {
    Image& image = AddElement<Image>(parent, "icon").Size(size);
    image.SetIcon(icon);
    image.color = color;
    return image;
}

Image& AddProgressBar(UiParent parent, std::string name, Color color, float height) {
    Panel& track = AddPanel(parent, std::move(name), Theme::kTan, Theme::kRound).FillWidth().Height(height);
    Image& bar = AddElement<Image>(track, "bar").Fill();
    bar.color = color;
    bar.radius = Theme::kRound;
    // Returns the bar and not the track, so layout words chained to the result change the bar
    // inside and not the track's place or height.
    return bar;
}

void DressButton(Button& button, ButtonKind kind, std::string key) {
    const ButtonColors colors = ColorsOf(kind);
    // The minimum width also holds in a crowded row: ShareOut shortens a long text, but not the
    // button below 130.
    AddButtonPlate(button.Object(), colors.plate, kButtonSidePadding).MinSize(kTextButtonWidth, Theme::kMinButtonSize);
    button.label = AddLabel(button, std::move(key), Theme::kButtonTextSize, colors.face).AlignText(TextAlign::Centre);
}

void DressButton(Button& button, ButtonKind kind, Icon icon) {
    const ButtonColors colors = ColorsOf(kind);
    // The width equals the height set in AddButtonPlate, which makes the button square, and
    // without side padding the icon has all of that width.
    AddButtonPlate(button.Object(), colors.plate, 0).Width(Theme::kMinButtonSize);
    button.icon = AddIcon(button, icon, colors.face);
}

Toggle& AddToggleRow(UiParent parent, std::string name, std::string key) {
    Toggle& toggle = AddElement<Toggle>(parent, std::move(name)).Row(Theme::kGap).MinSize(0, Theme::kMinButtonSize);
    // The text fills the row, which pushes the switch to its end.
    AddBody(toggle, std::move(key)).FillWidth();
    Panel& track = AddPanel(toggle, "switch", Theme::kTan, Theme::kRound).Size(kSwitchSize.x, kSwitchSize.y);
    Panel& knob = AddPanel(track, "knob", Theme::kPaper, kSwitchKnobSize / 2).Size(kSwitchKnobSize);
    knob.shadow = kButtonShadow;
    Image& tick = AddIcon(knob, Icon::Tick, Theme::kGreen, kSwitchTickSize);
    toggle.look = [&track, &knob, &tick](float on) {
        track.color = Mix(Theme::kTan, Theme::kGreen, on);
        // The travel is the track's width less its height, 104 - 58 = 46, so the knob goes from
        // -23 to 23. At either end this leaves a margin of 6, the same as above and below the
        // knob.
        knob.Object().SetLocalPosition({(on - 0.5f) * (kSwitchSize.x - kSwitchSize.y), 0, 0});
        tick.color.a = on;
    };
    return toggle;
}

Slider& AddSlider(UiParent parent, std::string name, float min, float max) {
    // Arranger does not mirror a row that holds a slider, so it keeps its order in languages read
    // from the right.
    Slider& slider = AddElement<Slider>(parent, std::move(name)).FillWidth();
    slider.SetRange(min, max);
    return slider;
}

ToggleGroup& AddTabBar(UiParent parent, std::string name) {
    // The group sits on the row's own object, so tabs added to the group become children of the
    // row.
    return AddRow(parent, std::move(name)).Gap(kTabGap).FillWidth().Object().Add<ToggleGroup>();
}

Toggle& AddTab(ToggleGroup& bar, std::string name, std::string key) {
    Toggle& tab = AddElement<Toggle>(bar, std::move(name)).FillWidth();
    Panel& plate = AddButtonPlate(tab.Object(), Theme::kSand, kTabSidePadding);
    Label& label = AddBody(tab, std::move(key)).AlignText(TextAlign::Centre);
    // The chosen tab stands up from the flat ones, so it differs by more than colour.
    tab.look = [&plate, &label](float on) {
        plate.color = Mix(Theme::kSand, Theme::kGold, on);
        plate.lip = kButtonLip * on;
        plate.sheen = kButtonSheen * on;
        // The shadow does not blend: it appears only once the tab is fully on.
        plate.shadow = on == 1 ? kButtonShadow : 0;
        label.SetColor(Mix(Theme::kSoftInk, Theme::kInk, on));
        // The padding kept for the lip raises the text by 4. A flat tab has no lip, so its text is
        // lowered by 4 again, back to the middle of the plate.
        label.Object().SetLocalPosition({0, (on - 1) * kButtonLip / 2, 0});
    };
    // Joins the group last, when the look and its parts are in place. AddTabPage reads IsOn after
    // this.
    bar.Add(tab);
    return tab;
}

View& AddTabPage(ToggleGroup& bar, UiParent pages, const std::string& name, std::string key) {
    Toggle& tab = AddTab(bar, name + "_tab", std::move(key));
    View& page = AddView(pages, name + "_page");
    // The subscription below hears only later changes, so a tab that is already on has to show its
    // page here.
    if (tab.IsOn()) page.ShowInstantly();
    // The old page goes at once while the new one comes in with its transition, so the two do not
    // fade over each other.
    tab.Changed.Subscribe(page, [&page](bool on) { on ? page.Show() : page.HideInstantly(); });
    return page;
}

}  // namespace tallowin
