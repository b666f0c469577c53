/*
 * Passes showing and hiding on to the object's View, which is looked up once and then kept.
 */
#include "game/hud/base_ui_screen.h"

namespace tallowin {

void BaseUIScreen::Show() {
    if (!Object().IsActive()) Object().SetActive(true);
    GetView().Show();
}

void BaseUIScreen::Hide() {
    GetView().Hide();
}

View& BaseUIScreen::GetView() const {
    if (!view) view = Object().Get<View>();
    return *view;
}

}  // namespace tallowin
