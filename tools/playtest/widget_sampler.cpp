/*
 * Builds two sample pages out of the widget kit, each on a canvas that is handed back to the
 * caller. Both go through the same page helper, which opens a modal and puts a card in it, and
 * then fill that card from top to bottom. Texts are written straight into the labels after the
 * widgets are made. The values, prices and tabs are fixed samples, and no game data is read.
 */
#include "widget_sampler.h"

#include "engine/ui/builders.h"

namespace tallowin {
namespace {

constexpr int kSortingOrder = 1000;

// The samples are no part of the game, so their texts are not in its tables.
Label& Say(Label& label, std::string text) {
    label.SetText(std::move(text));
    return label;
}

// Reaches the label through the widget that the builder returned. The part must have a Label below
// it, as the result is used unchecked.
Label& LabelIn(const Component& part) {
    return *part.Object().FindInChildren<Label>();
}

// Shown without an opening, so the page is complete as soon as it is built. The width of 1400 is
// an upper limit, which a caller can set again on the returned card, as the text page does with
// 1000.
Panel& AddPage(SceneObject& canvas) {
    View& view = AddModal(canvas, "page");
    view.ShowInstantly();
    return AddCard(*view.body).FillWidth().MaxWidth(1400);
}

// Takes an equal share of its row by default. The button is returned so that a caller can give it
// a larger share or switch it off.
Button& AddSampleButton(UiParent parent, ButtonKind kind, std::string text) {
    Button& button = AddButton(parent, "button", kind).FillWidth();
    button.label->SetText(std::move(text));
    return button;
}

// Each control is set part of the way, so its filled and empty looks can be seen together: the
// slider at 6 of 10, the bar at 0.4 and the dial at 0.7 of a full turn. One toggle is switched on
// and the other is left as it was made.
void AddSampleControls(Widget& column) {
    Toggle& music = AddToggleRow(column, "music", {});
    Say(LabelIn(music), "Music");
    music.SetOn(true);
    Say(LabelIn(AddToggleRow(column, "sticks", {})), "Look around with a second stick instead of dragging");

    Widget& price = AddRow(column);
    AddIconButton(price, "less", Icon::Minus);
    AddSlider(price, "price", 0, 10).SetValue(6);
    AddIconButton(price, "more", Icon::Plus);

    Widget& progress = AddRow(column);
    AddProgressBar(progress, "level").fillAmount = 0.4f;
    Image& dial = AddElement<Image>(progress, "dial").Size(56);
    dial.color = Theme::kGold;
    dial.radius = Theme::kRound;
    dial.ringWidth = 12;
    dial.fillMethod = FillMethod::Radial;
    dial.fillAmount = 0.7f;
    for (const Icon icon : {Icon::Tick, Icon::ArrowLeft, Icon::ArrowRight, Icon::Lock}) AddIcon(progress, icon);
}

void AddSampleList(UiParent parent) {
    Panel& well = AddPanel(parent, "well", Theme::kSand, Theme::kTileRadius).Fill();
    ScrollView& list = AddScrollView(well, "list");
    list.content->GridOfWidth(180, Theme::kGap);
    int price = 0;
    for (const char* name : {"Oats", "Saddle soap", "Horseshoes, set of four", "Apples", "Hay", "Lamp oil", "Rope",
                             "Salt lick", "Brushes"}) {
        Panel& tile = AddTile(*list.content);
        Say(AddBody(tile), name);
        // Stands between the name and the rest, taking up spare height, so captions and buttons
        // can line up along a row even where one name needs more lines than its neighbour.
        AddSpacer(tile);
        Say(AddCaption(tile), "12 in a box");
        // Raised before it is printed, so the prices run from $7.50 for the first tile to $63.50
        // for the ninth, and their texts differ in width.
        price += 7;
        AddSampleButton(tile, ButtonKind::Money, fmt::format("${}.50", price));
    }
}

}  // namespace

SceneObject& BuildWidgetSampler() {
    SceneObject& canvas = AddCanvas("widget_sampler", kSortingOrder);
    Panel& card = AddPage(canvas).FillHeight();

    Widget& header = AddRow(card);
    ToggleGroup& tabs = AddTabBar(header, "tabs");
    for (const char* name : {"Products", "Furniture", "Licences and services"}) {
        Say(LabelIn(AddTab(tabs, "tab", {})), name);
    }
    AddIconButton(header, "settings", Icon::Gear);
    AddIconButton(header, "close", Icon::Cross, ButtonKind::Refuse);

    // Both the card and this row fill the height, so the row takes what the header and the buttons
    // leave over. The controls and the list then share its width.
    Widget& halves = AddRow(card).Gap(Theme::kCardPadding).FillHeight().Stretch();
    AddSampleControls(AddColumn(halves).Gap(Theme::kGap / 2).FillWidth());
    AddSampleList(halves);

    Widget& buttons = AddRow(card);
    AddSampleButton(buttons, ButtonKind::Refuse, "Cancel");
    AddSampleButton(buttons, ButtonKind::Neutral, "Ask again tomorrow").FillWidth(1.2f);
    AddSampleButton(buttons, ButtonKind::Premium, "<sprite=1> 12");
    // The same kind as the button after it, but switched off, so the two looks can be compared
    // side by side.
    AddSampleButton(buttons, ButtonKind::Confirm, "Owned").SetInteractable(false);
    AddSampleButton(buttons, ButtonKind::Confirm, "Buy");
    return canvas;
}

// Puts one sentence through six languages, each with a coloured phrase, a number at 140% and a
// sprite. The marked parts fall in different places: Japanese, for one, opens with the coloured
// phrase, while English has it after the verb. Arabic also runs from right to left, with joined
// letters around the tags. The title states the number of languages, so it has to change along
// with the list.
SceneObject& BuildTextSampler() {
    SceneObject& canvas = AddCanvas("text_sampler", kSortingOrder);
    Panel& card = AddPage(canvas).MaxWidth(1000);
    Say(AddTitle(card), "Tallowin in six languages");
    for (const char* sentence : {
             "Sell <color=#2F7D4F>fresh hay</color> and earn <size=140%>25</size> <sprite=1> today.",
             "Sprzedaj <color=#2F7D4F>świeże siano</color> i zdobądź dziś <size=140%>25</size> <sprite=1>.",
             "بِع <color=#2F7D4F>التبن الطازج</color> واربح <size=140%>25</size> <sprite=1> اليوم.",
             "<color=#2F7D4F>新鮮な干し草</color>を売って、今日は<size=140%>25</size> <sprite=1>を手に入れよう。",
             "<color=#2F7D4F>신선한 건초</color>를 팔고 오늘 <size=140%>25</size> <sprite=1>개를 받으세요.",
             "出售<color=#2F7D4F>新鲜干草</color>，今天就能赚取<size=140%>25</size> <sprite=1>。",
         }) {
        AddDivider(card);
        Say(AddHeading(card), sentence);
    }
    return canvas;
}

}  // namespace tallowin
