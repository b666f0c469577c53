// The kind of furniture that a product must be kept in.
#pragma once

namespace tallowin {

enum class StorageType { Shelf, Fridge, Freezer, None, TiresAndRimsRack, Vehicles };

}  // namespace tallowin
