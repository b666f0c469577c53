// Authoring aids for right-to-left text.
#pragma once

#include "engine/scene/component.h"

namespace tallowin {

class TmpToRtlTmpMigrator : public Component {
public:
    // Turns the object's label into a right-to-left one, keeping its every other value, and removes this component.
    // False, and nothing changes, when the object has no label.
    bool TryMigrate();
};

class RtlChangePreserveNumbers : public Component {
public:
    // Empty by design: numbers always keep their order.
    void SetPreserveNumbersInChildren(bool /*value*/) {}
};

}  // namespace tallowin
