/*
 * Compares whole translated filter strings, so a changed blank, separator or order fails as well
 * as a wrong pattern.
 */
#include "common/ui/prompts.h"

#include <gtest/gtest.h>

TEST(QtPrompts, ProgramFiltersBecomeQtFilters) {
    EXPECT_EQ(kit::QtPrompts::qtFilter("Image Library (.iml)|*.iml|All Files|*.*"),
              "Image Library (.iml) (*.iml);;All Files (*.*)");
    EXPECT_EQ(kit::QtPrompts::qtFilter(
                  "Boulderdash levels (.map  .caves)|*.map , *.caves|BoulderDash 4 (.lev ; .BD4)|*.lev;*.BD4"),
              "Boulderdash levels (.map  .caves) (*.map *.caves);;BoulderDash 4 (.lev ; .BD4) (*.lev *.BD4)");
    EXPECT_EQ(kit::QtPrompts::qtFilter(""), "");
    // Labels that name their patterns already do not name them twice.
    EXPECT_EQ(kit::QtPrompts::qtFilter("Bitmap Files (*.BMP)|*.BMP|All Files (*.*)|*.*"),
              "Bitmap Files (*.BMP);;All Files (*.*)");
    // The label names *.map alone while the list also has *.caves; the two differ, so the full
    // list is added after the label.
    EXPECT_EQ(kit::QtPrompts::qtFilter("Maps (*.map)|*.map;*.caves"), "Maps (*.map) (*.map *.caves)");
}
