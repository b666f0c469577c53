/*
 * Turns the lower-resolution switch into one of two quality levels and logs the choice.
 */
#include "game/core/quality_manager.h"

#include "engine/render/quality.h"
#include "platform/log.h"

namespace tallowin {

void QualityManager::SetLowerResolution(bool flag) {
    Log::Info("Setting lower resolution {}", flag ? "True" : "False");
    // DefaultQualityIndex is read at each call, so a new value counts from the next one.
    Quality::Get().SetLevel(flag ? Quality::kLow : DefaultQualityIndex);
}

}  // namespace tallowin
