// The device's own dialog: a title, a text and two buttons.
#pragma once

#include <string>

#include "engine/scene/event.h"
#include "platform/service.h"

namespace tallowin {

class DialogService : public Service<DialogService> {
public:
    virtual ~DialogService() = default;

    // With 0 for the first button and 1 for the second. Either closes the dialog.
    Event<int> ButtonPressed;

    virtual void Show(const std::string& title, const std::string& text, const std::string& firstButton,
                      const std::string& secondButton) = 0;
};

}  // namespace tallowin
