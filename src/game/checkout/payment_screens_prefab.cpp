/*
 * Builds the two payment views on the overlay layer and hands them to the MainUIManager. Both
 * start from the same card at the lower right, then add their own contents: figures, money buttons
 * and two actions for change, or a display and a keypad for the terminal. Each money button and
 * key gets a component that later finds its screen by searching its parents, so these must stay
 * below the view's object. The notes and coins come from data, while the keypad is fixed in code.
 */
#include "game/checkout/payment_screens_prefab.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/ui/builders.h"
#include "game/checkout/change_labels.h"
#include "game/checkout/give_change_screen.h"
#include "game/checkout/terminal_screen.h"
#include "game/hud/animated_button.h"
#include "game/hud/main_ui_manager.h"

namespace tallowin {
namespace {

// The share of the view's width for the side column; the card within it stops growing at
// kPaymentCardMaxWidth.
constexpr float kPaymentScreenShare = 0.4f;
constexpr float kPaymentCardMaxWidth = 490;
constexpr float kPaymentCardPadding = 12;
// Below the usual margin, so that the card ends under the settings button.
constexpr float kPaymentCardLift = 16;
constexpr float kKeyGap = 8;
// Shared by the money rows and the keypad, whose twelve keys are added in an order that relies on
// it.
constexpr std::size_t kKeysInRow = 3;

constexpr float kFigureSize = 34;
constexpr float kMoneyTextSize = 30;
constexpr float kMoneyShadow = 6;
constexpr float kNoteMaxWidth = 148;
constexpr float kNoteRadius = 8;
constexpr float kNoteMargin = 7;
// How far the colour of a note is thinned for its paper, and darkened for its ink.
constexpr float kNotePaperShare = 0.6f;
constexpr float kMoneyInkShare = 0.68f;
const Vec2 kNoteSealSize{70, 56};
constexpr float kCoinRim = 10;
constexpr float kCoinSheen = 0.25f;
constexpr float kCoinTextSize = 27;

constexpr Color kTerminalCasing = Color::Hex(0x35699F);
constexpr Color kTerminalGlass = Color::Hex(0x16343A);
constexpr Color kTerminalDigits = Color::Hex(0xBFF5D8);
constexpr float kTerminalGlassHeight = 68;
constexpr float kTerminalTextSize = 48;
constexpr float kKeyTextSize = 42;

// The card at the bottom right of a view that slides in.
Panel& AddPaymentCard(View& view) {
    // A full-height column at the right edge, which pushes the card into its bottom right corner.
    Widget& side = AddWidget(view, "side").FillWidth(kPaymentScreenShare).FillHeight().Anchor(kCentreRight);
    side.Padding(0, 0, Theme::kSafeMargin, kPaymentCardLift).Align(kBottomRight);
    // Names the column as the view's body, so that the card inside moves along with it.
    view.body = side;
    return AddCard(side).FillWidth().MaxWidth(kPaymentCardMaxWidth).Padding(kPaymentCardPadding).Gap(kKeyGap);
}

// Adds one plate with a caption above a large figure, and returns the figure's label, still
// without a value.
Label& AddChangeFigure(Widget& row, std::string key) {
    Panel& plate = AddPanel(row, "figure", Theme::kPaper, Theme::kTileRadius).FillWidth().Column().Stretch();
    plate.Padding(kKeyGap / 2);
    AddCaption(plate, std::move(key)).AlignText(TextAlign::Centre).OneLine();
    return AddHeading(plate).FontSize(kFigureSize).AlignText(TextAlign::Centre).OneLine();
}

ChangeLabels& AddChangeFigures(Panel& card) {
    Widget& row = AddRow(card, "figures").Gap(kKeyGap).Stretch();
    // The component sits on the row and keeps the three labels, so the screen can pass it numbers
    // without knowing the layout.
    auto& labels = row.Object().Add<ChangeLabels>();
    labels.Received = AddChangeFigure(row, "CHECKOUT_RECEIVED");
    labels.Change = AddChangeFigure(row, "CHECKOUT_CHANGE");
    labels.Giving = AddChangeFigure(row, "CHECKOUT_GIVING");
    labels.wrongColor = Theme::kRed;
    labels.okColor = Theme::kGreen;
    return labels;
}

// Each of these two returns the label for the value.
Label& DressAsNote(Button& button, const DataNode& note) {
    const Color color = note["colour"].Colour();
    const Color paper = Mix(color, Theme::kCream, kNotePaperShare);
    Panel& face = button.Object().Add<Panel>(color, kNoteRadius);
    face.FillWidth().MaxWidth(kNoteMaxWidth).Height(Theme::kMinButtonSize);
    // The wide border in the paper's colour forms the note's margin around its coloured field.
    face.borderWidth = kNoteMargin;
    face.borderColor = paper;
    face.shadow = kMoneyShadow;

    Panel& seal = AddPanel(face, "seal", paper, Theme::kRound).Size(kNoteSealSize.x, kNoteSealSize.y);
    // The text is left empty here, because ChangeButton::OnCreated writes it.
    return AddLabel(seal, {}, kMoneyTextSize, Mix(color, kBlack, kMoneyInkShare));
}

Label& DressAsCoin(Button& button, const DataNode& coin) {
    const Color middle = coin["middle"].Colour();
    // A square whose corner radius is half its side is drawn as a circle.
    Panel& face = button.Object().Add<Panel>(middle, Theme::kMinButtonSize / 2).Size(Theme::kMinButtonSize);
    face.borderWidth = kCoinRim;
    face.borderColor = coin["rim"].Colour();
    face.sheen = kCoinSheen;
    face.shadow = kMoneyShadow;
    return AddLabel(face, {}, kCoinTextSize, Theme::kInk);
}

// Plain buttons, which click at once: change is counted out in quick taps.
void AddMoneyButtons(Panel& card, const DataNode& list, bool dollars) {
    // The buttons keep the order of the data.
    const std::vector<DataNode> pieces = list.Items();
    Widget* row = nullptr;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // A new row starts at pieces 0, 3, 6 and so on, so row is set before its first use and
        // seven pieces make rows of 3, 3 and 1.
        if (i % kKeysInRow == 0) row = &AddRow(card).Gap(dollars ? kKeyGap : Theme::kGap);
        const int value = pieces[i]["value"].Int();
        // A note of 20 becomes "note_20" and a coin of 25 "coin_25". The name serves for the
        // preloading, the button and the model laid on the counter, so a new value in the data
        // needs a model of that name.
        const std::string model = fmt::format("{}_{}", dollars ? "note" : "coin", value);
        // Loaded ahead, since the model is wanted at the moment of a tap.
        Assets::Get().Preload(model);

        Button& button = AddElement<Button>(*row, "change_" + model);
        auto& change = button.Object().Add<ChangeButton>();
        change.ChangeVal = value;
        change.Dollars = dollars;
        change.model = model;
        // ChangeButton::OnCreated writes through this label, using ChangeVal and Dollars, so all
        // three must be set by the time it runs.
        change.Label = (dollars ? DressAsNote : DressAsCoin)(button, pieces[i]).OneLine();
        button.OnClick(change, &ChangeButton::GiveChange);
    }
}

GiveChangeScreen& BuildGiveChangeScreen(SceneObject& layer) {
    View& view = AddView(layer, "give_change_screen", Transition::SlideFromRight);
    auto& screen = view.Object().Add<GiveChangeScreen>();
    Panel& card = AddPaymentCard(view);
    card.color = Theme::kSand;
    // Needed before the screen is first shown, as UpdateFigures uses it without a check.
    screen.figures = AddChangeFigures(card);

    const DataNode money = Assets::Get().Data("change");
    // The flag chooses the unit, the look, the model's prefix and the sound of a tap, so each list
    // must go with its own.
    AddMoneyButtons(card, money["notes"], /*dollars=*/true);
    AddMoneyButtons(card, money["coins"], /*dollars=*/false);

    Widget& buttons = AddRow(card).Gap(kKeyGap);
    AddRefuseButton<AnimatedButton>(buttons, "change_reset", "CHECKOUT_RESET")
        .FillWidth(2)
        .OnClick(screen, &GiveChangeScreen::ResetChange);
    AddConfirmButton<AnimatedButton>(buttons, "change_confirm", "CHECKOUT_GIVE_CHANGE")
        .FillWidth(3)
        .OnClick(screen, &GiveChangeScreen::CofirmChange);
    return screen;
}

// Gives any button the size, the component and the click handler of a key. The key is returned so
// that the caller can add its digit or text.
TerminalButton& WireTerminalKey(Button& button, TerminalButtonType type) {
    button.MinSize(Theme::kMinButtonSize, Theme::kMinButtonSize).FillWidth();
    auto& key = button.Object().Add<TerminalButton>();
    key.ButtonType = type;
    // An icon button may have no label. That suits backspace, since TerminalButton writes text
    // only on number keys.
    if (button.label) key.Label = button.label->FontSize(kKeyTextSize);
    button.OnClick(key, &TerminalButton::HandlePressed);
    return key;
}

void AddDigitKey(Widget& keys, int digit) {
    Button& button = AddNeutralButton(keys, fmt::format("terminal_{}", digit));
    // Setting Number is enough: the key writes the digit on its label in its first frame.
    WireTerminalKey(button, TerminalButtonType::NUMBER).Number = digit;
}

TerminalScreen& BuildTerminalScreen(SceneObject& layer) {
    View& view = AddView(layer, "terminal_screen", Transition::SlideFromRight);
    auto& screen = view.Object().Add<TerminalScreen>();
    Panel& card = AddPaymentCard(view);
    card.color = kTerminalCasing;

    Panel& glass = AddPanel(card, "glass", kTerminalGlass, Theme::kTileRadius).Height(kTerminalGlassHeight);
    glass.Padding(Theme::kGap, 0);
    // TerminalScreen writes the typed amount here; aligned right, it grows leftwards as on a till.
    screen.Payment =
        AddLabel(glass, {}, kTerminalTextSize, kTerminalDigits).FillWidth().AlignText(TextAlign::Right).OneLine();

    // The order of adding is the layout: 1 to 9 fill three rows, then dot, 0 and backspace make
    // the fourth.
    Widget& keys = AddWidget(card, "keys").Grid(kKeysInRow, kKeyGap);
    for (int digit = 1; digit <= 9; ++digit) AddDigitKey(keys, digit);
    // Set by hand, because only number keys write their own text.
    WireTerminalKey(AddNeutralButton(keys, "terminal_dot"), TerminalButtonType::DOT).Label->SetText(".");
    AddDigitKey(keys, 0);
    WireTerminalKey(AddIconButton(keys, "terminal_backspace", Icon::ArrowLeft, ButtonKind::Money),
                    TerminalButtonType::BACKSPACE);

    AddConfirmButton<AnimatedButton>(card, "terminal_confirm", "CHECKOUT_CHARGE")
        .OnClick(screen, &TerminalScreen::ConfirmPayment);
    return screen;
}

}  // namespace

// The manager's layers must exist before this is called, as both views are attached to its
// overlays.
void BuildPaymentScreens(MainUIManager& screens) {
    screens.GiveChangeScreen = BuildGiveChangeScreen(*screens.layers.overlays);
    screens.TerminalScreen = BuildTerminalScreen(*screens.layers.overlays);
}

}  // namespace tallowin
