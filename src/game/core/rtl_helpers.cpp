/*
 * Rewrites the direction in the style of the label it finds, then removes itself.
 */
#include "game/core/rtl_helpers.h"

#include "engine/scene/scene_object.h"
#include "engine/text/text_label.h"

namespace tallowin {

bool TmpToRtlTmpMigrator::TryMigrate() {
    auto* label = Object().Find<TextLabel>();
    if (!label) return false;
    // Edits a copy of the whole style, so the other values survive SetStyle.
    TextStyle style = label->GetStyle();
    style.direction = TextDirection::RightToLeft;
    label->SetStyle(style);
    DestroyComponent();
    return true;
}

}  // namespace tallowin
