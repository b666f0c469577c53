// The parts that screens are put together from, in the theme's look. Each adds a named child and returns it, ready for
// the layout words. Texts are given as keys; with none, set the text later.
//
//     View& view = AddModal(canvas, "confirm");
//     Panel& card = AddCard(*view.body).Width(640);
//     AddTitle(card, "UI_SELL_HORSE");
//     Widget& buttons = AddRow(card);
//     AddRefuseButton(buttons, "cancel", "UI_NO").FillWidth().OnClick(screen, &ConfirmScreen::OnCancel);
//     AddConfirmButton(buttons, "accept", "UI_YES").FillWidth().OnClick(screen, &ConfirmScreen::OnAccept);
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/theme.h"
#include "engine/ui/toggle.h"
#include "engine/ui/view.h"

namespace tallowin {

// Where a new part goes: an object, or any component of it.
struct UiParent {
    UiParent(SceneObject& object) : object(object) {}
    UiParent(const Component& component) : object(component.Object()) {}

    SceneObject& object;
};

// A child with a widget and a T.
template <class T, class... Args>
T& AddElement(UiParent parent, std::string name, Args&&... args) {
    SceneObject& object = parent.object.AddChild(std::move(name));
    object.Add<Widget>();
    return object.Add<T>(std::forward<Args>(args)...);
}

// At the top of the scene.
SceneObject& AddCanvas(std::string name, int sortingOrder = 0);

// Containers.
Widget& AddWidget(UiParent parent, std::string name = "group");
Widget& AddRow(UiParent parent, std::string name = "row");
// Its children are stretched to its width.
Widget& AddColumn(UiParent parent, std::string name = "column");
// Pushes its neighbours in a row or a column apart.
Widget& AddSpacer(UiParent parent);
// Fills its parent but for the safe margin: what a HUD's parts are anchored in.
Widget& AddSafeArea(UiParent parent, std::string name = "safe_area");
// Fills its parent.
View& AddView(UiParent parent, std::string name, Transition transition = Transition::Fade);
// Dims the screen and keeps presses from it. What goes into its `body` pops up in the middle, within the safe margin.
View& AddModal(UiParent parent, std::string name);
// Fills its parent. Entries go into its `content`, a column (or a row) that can be made a grid.
ScrollView& AddScrollView(UiParent parent, std::string name, Axis axis = kVertical);

// Plates. All but the plain panel have padding.
Panel& AddPanel(UiParent parent, std::string name, Color color, float radius);
// A cream column with a shadow, which stops presses.
Panel& AddCard(UiParent parent, std::string name = "card");
// A light column for one entry of a list or a grid.
Panel& AddTile(UiParent parent, std::string name = "tile");
// A small cream row with round ends, for a figure on the HUD.
Panel& AddPill(UiParent parent, std::string name = "pill");
Panel& AddDivider(UiParent parent);

// Texts. A title is centred; the others start where their language does.
Label& AddLabel(UiParent parent, std::string key, float size, Color color);
Label& AddTitle(UiParent parent, std::string key = {});
Label& AddHeading(UiParent parent, std::string key = {});
Label& AddBody(UiParent parent, std::string key = {});
Label& AddCaption(UiParent parent, std::string key = {});

// Pictures.
Image& AddImage(UiParent parent, std::string name, Sprite sprite = {});
Image& AddIcon(UiParent parent, Icon icon, Color color = Theme::kInk, float size = Theme::kIconSize);
// A track as wide as its parent; the image returned is the bar in it, whose `fillAmount` is the progress.
Image& AddProgressBar(UiParent parent, std::string name, Color color = Theme::kGreen, float height = 20);

// Buttons. T may be any class derived from Button. Each is a row, so more can be added beside its label.
enum class ButtonKind { Confirm, Refuse, Neutral, Money, Premium };

void DressButton(Button& button, ButtonKind kind, std::string key);
void DressButton(Button& button, ButtonKind kind, Icon icon);

// `face` is a key or an Icon.
template <class T = Button, class Face = std::string>
T& AddButton(UiParent parent, std::string name, ButtonKind kind, Face face = {}) {
    T& button = AddElement<T>(parent, std::move(name));
    DressButton(button, kind, std::move(face));
    return button;
}
template <class T = Button>
T& AddConfirmButton(UiParent parent, std::string name, std::string key = {}) {
    return AddButton<T>(parent, std::move(name), ButtonKind::Confirm, std::move(key));
}
template <class T = Button>
T& AddRefuseButton(UiParent parent, std::string name, std::string key = {}) {
    return AddButton<T>(parent, std::move(name), ButtonKind::Refuse, std::move(key));
}
template <class T = Button>
T& AddNeutralButton(UiParent parent, std::string name, std::string key = {}) {
    return AddButton<T>(parent, std::move(name), ButtonKind::Neutral, std::move(key));
}
template <class T = Button>
T& AddIconButton(UiParent parent, std::string name, Icon icon, ButtonKind kind = ButtonKind::Neutral) {
    return AddButton<T>(parent, std::move(name), kind, icon);
}

// A text with a switch at its end; the whole row answers a tap.
Toggle& AddToggleRow(UiParent parent, std::string name, std::string key);
Slider& AddSlider(UiParent parent, std::string name, float min, float max);

// A row of tabs. Each page is a view that fills `pages` while its tab is on; its object always stays active.
ToggleGroup& AddTabBar(UiParent parent, std::string name);
Toggle& AddTab(ToggleGroup& bar, std::string name, std::string key);
View& AddTabPage(ToggleGroup& bar, UiParent pages, const std::string& name, std::string key);

}  // namespace tallowin
