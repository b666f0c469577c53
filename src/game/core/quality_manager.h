// The quality setting behind the lower-resolution option.
#pragma once

#include "game/core/singleton.h"

namespace tallowin {

class QualityManager : public Singleton<QualityManager> {
public:
    // The level used while lower resolution is off.
    int DefaultQualityIndex = 1;

    void SetLowerResolution(bool flag);
    // Empty by design: every platform starts at the default level.
    void ApplyPlatformSpecificSettings() {}
};

}  // namespace tallowin
