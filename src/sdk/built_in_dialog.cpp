/*
 * Fills one prebuilt modal with new texts on each Show and reports the pressed button by its
 * index. The builder puts the component on the modal's own object and connects the labels and
 * buttons, which has to be done before the first Show.
 */
#include "sdk/built_in_dialog.h"

#include "engine/ui/builders.h"

namespace tallowin {
namespace {

constexpr float kDeviceDialogWidth = 860;

}  // namespace

void BuiltInDialog::Show(const std::string& title, const std::string& text, const std::string& firstButton,
                         const std::string& secondButton) {
    titleLabel->SetText(title);
    textLabel->SetText(text);
    buttonLabels[0]->SetText(firstButton);
    buttonLabels[1]->SetText(secondButton);
    view->Show();
}

// Hides first and raises afterwards, so a listener may call Show again from within the event
// without its new dialog being hidden.
void BuiltInDialog::OnButton(int index) {
    view->Hide();
    ButtonPressed.Raise(index);
}

BuiltInDialog& BuildBuiltInDialog(SceneObject& canvas) {
    View& view = AddModal(canvas, "device_dialog");
    auto& dialog = view.Object().Add<BuiltInDialog>();
    dialog.view = view;
    Panel& card = AddCard(*view.body).Width(kDeviceDialogWidth);
    dialog.titleLabel = AddTitle(card);
    dialog.textLabel = AddBody(card);

    Widget& buttons = AddRow(card, "buttons");
    // The index is captured by value because the parameter is gone by the time of a click. The
    // same index picks the label that Show fills.
    const auto wire = [&dialog](int index, Button& button) {
        dialog.buttonLabels[index] =
            button.FillWidth().OnClick(dialog, [&dialog, index] { dialog.OnButton(index); }).label;
    };
    wire(0, AddNeutralButton(buttons, "device_dialog_first"));
    wire(1, AddConfirmButton(buttons, "device_dialog_second"));
    return dialog;
}

}  // namespace tallowin
