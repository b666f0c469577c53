// Puts together the change screen and the card terminal. Both keep to the right of the display, so that the till and
// the shopper stay in sight.
#pragma once

namespace tallowin {

class MainUIManager;

void BuildPaymentScreens(MainUIManager& screens);

}  // namespace tallowin
