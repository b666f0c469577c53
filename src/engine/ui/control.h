// The base of what the player operates: buttons, toggles and sliders.
#pragma once

#include "engine/ui/pointer_handler.h"
#include "engine/ui/widget.h"

namespace tallowin {

class Control : public Component, public PointerHandler {
public:
    bool IsInteractable() const { return interactable; }
    // One that is not looks greyed, and still keeps presses from what lies behind it.
    void SetInteractable(bool value);

protected:
    // Raises Ui::Operated.
    void Announce();

private:
    bool interactable = true;
};

}  // namespace tallowin
