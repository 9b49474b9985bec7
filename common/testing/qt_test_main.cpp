// Test main for window tests: one QApplication on the offscreen platform.
#include <gtest/gtest.h>
#include <unistd.h>
#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Recovery copies the windows write go to a folder of this run, not the user's.
    const auto state = std::filesystem::temp_directory_path() / ("kit-test-state-" + std::to_string(::getpid()));
    ::setenv("XDG_STATE_HOME", state.c_str(), 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(state, ec);
    return result;
}
