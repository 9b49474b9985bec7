// Every way of saving writes the sheet as the window shows it: a stroke still waiting in the
// working copy of the selected cell included, through the buttons, the menu items, their keys
// and the Save of every question asked before a close or an open.
#include <gtest/gtest.h>
#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <functional>

#include "common/testing/scripted_prompts.h"
#include "common/testing/temp_dir.h"
#include "imagelib/image_library.h"
#include "spriteedit/core/library_export.h"
#include "spriteedit/core/test_sheets.h"
#include "spriteedit/ui/main_window.h"
#include "spriteedit/ui/window_steps_test.h"

using namespace spriteedit;
using spriteedit::testing::sendMouse;

namespace {

QAction* action(QWidget& w, const char* name) {
    auto* a = w.findChild<QAction*>(name);
    EXPECT_NE(a, nullptr) << name;
    return a;
}

enum class Writes { Bitmap, Library };

struct SavePath {
    const char* name;
    Writes writes;
    std::function<void(MainWindow&)> save;
    bool question = false;  // the save is the answer to a question before a close or an open
    bool closes = false;
};

const std::vector<SavePath>& savePaths() {
    static const std::vector<SavePath> all = {
        {"Save Bmp button", Writes::Bitmap,
         [](MainWindow& w) { QTest::mouseClick(w.findChild<QPushButton*>("SavebmpBtn"), Qt::LeftButton); }},
        {"Save Bmp menu item", Writes::Bitmap, [](MainWindow& w) { action(w, "FileSaveAs")->trigger(); }},
        {"Save Bmp key", Writes::Bitmap,
         [](MainWindow& w) { QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); }},
        {"Save Imagelib button", Writes::Library,
         [](MainWindow& w) { QTest::mouseClick(w.findChild<QPushButton*>("SaveLibBtn"), Qt::LeftButton); }},
        {"Save Imagelib menu item", Writes::Library, [](MainWindow& w) { action(w, "FileSave")->trigger(); }},
        {"Save Imagelib key", Writes::Library,
         [](MainWindow& w) { QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier); }},
        {"Exit", Writes::Bitmap, [](MainWindow& w) { action(w, "Exit1")->trigger(); }, true, true},
        {"closing the window", Writes::Bitmap, [](MainWindow& w) { w.close(); }, true, true},
        {"Ctrl+Q", Writes::Bitmap, [](MainWindow& w) { QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier); }, true,
         true},
        {"Ctrl with a key on the window", Writes::Bitmap,
         [](MainWindow& w) {
             w.setFocus();
             QTest::keyClick(&w, Qt::Key_K, Qt::ControlModifier);
         },
         true, true},
        {"Load Vesper-Map button", Writes::Bitmap,
         [](MainWindow& w) { QTest::mouseClick(w.findChild<QPushButton*>("LoadBtn"), Qt::LeftButton); }, true},
        {"Load Vesper-Map menu item", Writes::Bitmap, [](MainWindow& w) { action(w, "FileOpen")->trigger(); }, true},
        {"Load Vesper-Map key", Writes::Bitmap,
         [](MainWindow& w) { QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier); }, true},
        {"a file opened from Open Recent or dropped", Writes::Bitmap, [](MainWindow& w) { w.openFile("other.bmp"); },
         true},
    };
    return all;
}

}  // namespace

TEST(SpriteEditSaving, EverySavePathWritesWhatTheWindowShows) {
    for (const SavePath& path : savePaths()) {
        SCOPED_TRACE(path.name);
        kit::testing::TempDir dir;
        kit::testing::ScopedCwd cwd(dir.path());
        SpriteSheet expected = spriteedit::testing::patternSheet(16);
        dir.write("Tiles16.bmp", encodeSheet(expected));
        dir.write("other.bmp", encodeSheet(spriteedit::testing::patternSheet(32)));
        kit::testing::ScriptedPrompts prompts;
        MainWindow w(prompts);
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));  // the keys act in the active window
        prompts.files.push_back(QString::fromStdString((dir / "Tiles16.bmp").string()));
        QTest::mouseClick(w.findChild<QPushButton*>("LoadBtn"), Qt::LeftButton);
        w.findChild<QSlider*>("TrackBar1")->setValue(0);  // one screen pixel a pixel of the cell

        // Cell 2 selected, colour 34 chosen on the palette, a stroke painted over three pixels;
        // the stroke stays in the working copy: no other cell is selected afterwards.
        w.findChild<QListWidget*>("ListBox1")->setCurrentRow(2);
        auto* palette = w.findChild<QWidget*>("Image1");
        sendMouse(palette, QEvent::MouseButtonPress, QPoint(12 + 5, 8 * 2 + 3));
        sendMouse(palette, QEvent::MouseButtonRelease, QPoint(12 + 5, 8 * 2 + 3));
        auto* view = w.findChild<QWidget*>("Paintbox1");
        sendMouse(view, QEvent::MouseButtonPress, QPoint(1, 1));
        sendMouse(view, QEvent::MouseMove, QPoint(3, 1));
        sendMouse(view, QEvent::MouseButtonRelease, QPoint(3, 1));
        for (int x = 1; x <= 3; ++x) at(expected.cells[2], x, 1) = 34;
        ASSERT_TRUE(w.isWindowModified());

        const std::filesystem::path target = dir / (path.writes == Writes::Bitmap ? "saved.bmp" : "saved.iml");
        prompts.clear();
        if (path.question) prompts.saveChoices = {kit::SaveChoice::Save};
        prompts.files = {QString::fromStdString(target.string())};  // an open after the question is cancelled
        path.save(w);
        QApplication::processEvents();

        EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join('\n').toStdString();
        EXPECT_EQ(prompts.saveQuestions().size(), path.question ? 1 : 0);
        ASSERT_TRUE(std::filesystem::exists(target));
        if (path.writes == Writes::Bitmap) {
            EXPECT_EQ(dir.read(target.filename().string()), encodeSheet(expected));
            // The sheet is saved: nothing more is asked at a close.
            EXPECT_FALSE(w.isWindowModified());
        } else {
            EXPECT_EQ(dir.read(target.filename().string()), imagelib::writeLibrary(exportLibrary(expected, 500, true)));
            EXPECT_TRUE(w.isWindowModified()) << "a library is no save of the sheet";
        }
        EXPECT_EQ(w.isVisible(), !path.closes);
        if (!path.closes) {
            prompts.clear();
            w.close();
            EXPECT_EQ(prompts.saveQuestions().size(), path.writes == Writes::Bitmap ? 0 : 1);
        }
    }
}
