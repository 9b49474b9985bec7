#include "common/ui/prompts.h"

#include <gtest/gtest.h>

TEST(QtPrompts, ProgramFiltersBecomeQtFilters) {
    EXPECT_EQ(kit::QtPrompts::qtFilter("Image Library (.iml)|*.iml|All Files|*.*"),
              "Image Library (.iml) (*.iml);;All Files (*.*)");
    EXPECT_EQ(kit::QtPrompts::qtFilter(
                  "Boulderdash levels (.map  .caves)|*.map , *.caves|BoulderDash 4 (.lev ; .BD4)|*.lev;*.BD4"),
              "Boulderdash levels (.map  .caves) (*.map *.caves);;BoulderDash 4 (.lev ; .BD4) (*.lev *.BD4)");
    EXPECT_EQ(kit::QtPrompts::qtFilter(""), "");
}
