/*
 * Checks that migrating a label changes only its text direction, and that the migrator stays after
 * a failed try but is gone a step after a successful one.
 */
#include "game/core/rtl_helpers.h"

#include "engine/text/world_label.h"
#include "support/engine_test.h"

namespace tallowin {
namespace {

using RtlHelpersTest = EngineTest;

TEST_F(RtlHelpersTest, MigratingNeedsALabelAndChangesOnlyItsDirection) {
    SceneObject& object = NewObject();
    const Ref<TmpToRtlTmpMigrator> migrator = object.Add<TmpToRtlTmpMigrator>();
    EXPECT_FALSE(migrator->TryMigrate());
    Step();
    ASSERT_TRUE(migrator);

    auto& label = object.Add<WorldLabel>();
    TextStyle style{.size = 31, .minSize = 12, .align = TextAlign::End, .margins = {.top = 3}, .color = kBlack};
    label.SetStyle(style);
    label.SetText("Hay");
    EXPECT_TRUE(migrator->TryMigrate());
    Step();

    // Only the direction is changed in the expected style, so one comparison shows that size,
    // alignment, margins and colour came through.
    style.direction = TextDirection::RightToLeft;
    EXPECT_EQ(label.GetStyle(), style);
    EXPECT_EQ(label.GetText(), "Hay");
    EXPECT_FALSE(migrator);
}

}  // namespace
}  // namespace tallowin
