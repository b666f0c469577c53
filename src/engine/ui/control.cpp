/*
 * Passes a control's interactable state to its widget's greyed flag, and raises Operated.
 */
#include "engine/ui/control.h"

#include "engine/ui/ui.h"

namespace tallowin {

void Control::SetInteractable(bool value) {
    interactable = value;
    Widget::Of(*this).greyed = !value;
}

void Control::Announce() {
    Ui::Get().Operated.Raise(*this);
}

}  // namespace tallowin
