// The records of placed furniture. The names of members are their stored names; rotations are Euler degrees.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/math.h"
#include "game/save/save_limits.h"

namespace tallowin {

struct FurnitureDatabox {
    static constexpr std::string_view kRecordName = "FurnitureDatabox";

    int FurnitureIndex = 0;
    // The furniture item's product id.
    int FurnitureTypeId = 0;
    Vec3 FurniturePosition{};
    Vec3 FurnitureRotation{};

    void Members(auto& member) {
        member("FurnitureIndex", FurnitureIndex);
        member("FurnitureTypeId", FurnitureTypeId, save_limits::kId);
        member("FurniturePosition", FurniturePosition, save_limits::kPosition);
        member("FurnitureRotation", FurnitureRotation, save_limits::kRotation);
    }
};

// A cupboard and what stands on it.
struct ShelfDatabox : FurnitureDatabox {
    static constexpr std::string_view kRecordName = "ShelfDatabox";

    // One shelf that is not empty.
    struct ShelfProduct {
        int productDataId = 0;
        int productCount = 0;
        int shelfIndex = 0;

        void Members(auto& member) {
            member("productDataId", productDataId, save_limits::kId);
            member("productCount", productCount, save_limits::kPieces);
            member("shelfIndex", shelfIndex, Essential{0, save_limits::kMostPieces});
        }
    };

    std::vector<ShelfProduct> Products;
    // Stored, but no rule of the game reads these three.
    std::string pid = "0";
    std::string pcount = "0";
    std::string shInd = "0";

    void Members(auto& member) {
        FurnitureDatabox::Members(member);
        member("Products", Products);
        member("pid", pid);
        member("pcount", pcount);
        member("shInd", shInd);
    }
};

// No list of the save holds gym machines.
struct GymMachineDatabox : FurnitureDatabox {
    static constexpr std::string_view kRecordName = "GymMachineDatabox";

    int UsesCountToBroke = 14;
    int UsesCountToDirty = 7;
    std::string pid = "0";
    std::string pcount = "0";
    std::string shInd = "0";

    void Members(auto& member) {
        FurnitureDatabox::Members(member);
        member("UsesCountToBroke", UsesCountToBroke, save_limits::kCount);
        member("UsesCountToDirty", UsesCountToDirty, save_limits::kCount);
        member("pid", pid);
        member("pcount", pcount);
        member("shInd", shInd);
    }
};

}  // namespace tallowin
