#pragma once
// A level page built in a test: scripted prompts, a recording launcher, a three-image
// library and an object strip whose cell c is one flat colour (cell 0 black).
#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <memory>

#include "animed/levels/ui/about_panel.h"
#include "animed/levels/ui/level_document.h"
#include "animed/levels/ui/level_file_commands.h"
#include "animed/levels/ui/level_launches.h"
#include "animed/levels/ui/level_navigation.h"
#include "animed/levels/ui/level_page.h"
#include "animed/levels/ui/level_view.h"
#include "animed/levels/ui/level_view_area.h"
#include "animed/levels/ui/level_view_input.h"
#include "animed/levels/ui/object_palette.h"
#include "animed/levels/ui/properties_panel.h"
#include "animed/levels/ui/yam_editor.h"
#include "animed/library/ui/drawable_library.h"
#include "common/testing/scripted_prompts.h"
#include "common/testing/temp_dir.h"
#include "common/ui/document_state.h"
#include "common/ui/number_field.h"
#include "imagelib/image_library.h"

namespace levels_test {

inline QRgb stripColor(int c) {
    if (c == 0) return qRgb(0, 0, 0);
    return qRgb((c * 37) & 255, c, 255 - c);
}

inline QImage makeStrip(int cells = 255) {
    QImage strip(32, 32 * cells, QImage::Format_RGB32);
    for (int c = 0; c < cells; ++c)
        for (int y = 0; y < 32; ++y) {
            auto* line = reinterpret_cast<QRgb*>(strip.scanLine(32 * c + y));
            for (int x = 0; x < 32; ++x) line[x] = stripColor(c);
        }
    return strip;
}

// Library image k (0..2) is 32 x 32 of palette index 10 + k; palette entry i is (i, 0, 255 - i).
inline QRgb libraryColor(int image) { return qRgb(10 + image, 0, 255 - (10 + image)); }

inline void fillLibrary(TDGCImageLib& lib) {
    imagelib::ImageLibrary il;
    for (int i = 0; i < 256; ++i)
        il.header.palette[static_cast<std::size_t>(i)] = {std::uint8_t(i), 0, std::uint8_t(255 - i), 1};
    for (int k = 0; k < 3; ++k)
        il.images.push_back(imagelib::makeImage(32, 32, "img" + std::to_string(k),
                                                std::vector<std::uint8_t>(32 * 32, std::uint8_t(10 + k))));
    const kit::Bytes bytes = imagelib::writeLibrary(il);
    lib.Images().ReadData(bytes, "test.iml");
}

class PageTest : public ::testing::Test {
protected:
    static constexpr QSize kViewRoom{843, 498};

    // A page shown with a scroll box of 843 x 498 pixels inside, the room the open
    // sequence gives the view. It lies in a window of its own, which lets it be narrower
    // than a whole page would be.
    void SetUp() override {
        fillLibrary(library);
        strip = makeStrip();
        host = std::make_unique<QWidget>();
        host->resize(1600, 1000);
        page = std::make_unique<LevelPage>(LevelPage::Deps{prompts, launcher, library, strip, 255}, host.get());
        page->resize(955, 598);
        host->show();
        QApplication::processEvents();
        page->resize(page->size() + (kViewRoom - page->viewArea().scrollBox()->viewport()->size()));
        QApplication::processEvents();
        ASSERT_EQ(page->viewArea().scrollBox()->viewport()->size(), kViewRoom);
        page->launches().setStartFolder(dir.path());
        page->document().reset();
        page->refillObjectPalette();
    }

    levels::LevelSet& set() { return page->document().levelSet(); }
    levels::LevelHeader& header(int n) { return set().header(n); }
    template <class T>
    T* child(const char* name) {
        T* w = page->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The first open sequence with level 1 made w x h.
    void openWithLevel1(int w, int h) {
        header(1).setWidth(w);
        header(1).setHeight(h);
        page->fileCommands().openLevels();
    }
    QRgb viewPixel(int x, int y) { return page->viewArea().view()->backing().pixel(x, y); }
    void moveTo(int column, int row, Qt::MouseButtons buttons = Qt::NoButton) {
        const int t = page->viewArea().tileSize();
        levels_test::moveMouse(*page, buttons, Qt::NoModifier, column * t + t / 2, row * t + t / 2);
    }

    kit::testing::TempDir dir;
    kit::testing::ScriptedPrompts prompts;
    kit::testing::RecordingLauncher launcher;
    TDGCImageLib library;
    QImage strip;
    std::unique_ptr<QWidget> host;
    std::unique_ptr<LevelPage> page;
};

}  // namespace levels_test
