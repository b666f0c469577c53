// What a driver can be waiting for the player's help with.
#pragma once

namespace tallowin {

enum class HelpTypes { VehicleSell };

}  // namespace tallowin
