// Marks a trigger volume that furniture may not stand in.
#pragma once

#include "engine/scene/component.h"

namespace tallowin {

class KeepClearZone : public Component {};

}  // namespace tallowin
