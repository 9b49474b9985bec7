#include "common/startup/ui/program_start.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QIcon>

// The desktop matches the window to its installed entry and shows the kit's icon; run from the
// build, the icons drawn there are used.
TEST(ProgramStart, NamesTheProgramToTheDesktop) {
    for (const char* program : {"animed", "spriteedit", "v4import", "v6import", "kitplay"}) {
        kit::startup::nameProgram(program);
        EXPECT_EQ(QApplication::applicationName(), program);
        EXPECT_EQ(QGuiApplication::desktopFileName(), QString("org.tilekit.") + program);
        EXPECT_FALSE(QApplication::applicationVersion().isEmpty());
        const QIcon icon = QApplication::windowIcon();
        ASSERT_FALSE(icon.isNull()) << program;
        EXPECT_EQ(icon.pixmap(48, 48).size(), QSize(48, 48)) << program;
        // Every drawn size is offered, so a desktop can pick the one it shows.
        EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16))) << program;
        EXPECT_TRUE(icon.availableSizes().contains(QSize(256, 256))) << program;
    }
}
