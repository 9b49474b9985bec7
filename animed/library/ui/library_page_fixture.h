/*
 * Drives a real ImageLibPage the way a user does: bitmaps are written to a temporary folder, their
 * paths are queued as prompt answers, and actions or buttons found by object name are then
 * triggered. An answer must be queued before the action that asks for it.
 */
#pragma once
// The image library page in a test: scripted prompts, a temporary folder and the named
// controls, plus a small red bitmap file.
#include <gtest/gtest.h>
#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "animed/library/core/test_bitmaps.h"
#include "animed/library/ui/image_lib_page.h"
#include "common/testing/scripted_prompts.h"
#include "common/testing/temp_dir.h"

namespace library::testing {

// The same picture with entry 5 in another colour.
inline kit::Bytes colourBmp(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    BmpLayout s;
    s.width = 3;
    s.height = 2;
    s.colorsUsed = 6;
    s.colors = {rgb(255, 255, 255), rgb(1, 1, 1), rgb(0, 0, 128), rgb(3, 3, 3), rgb(4, 4, 4), rgb(red, green, blue)};
    // The pixels use only entries 0, 2 and 5, so the three arguments decide the one colour that
    // differs between such pictures.
    s.pixels = {0, 5, 5, 5, 2, 0};
    return makeBmp(s);
}

struct Page {
    kit::testing::TempDir dir;
    // Declared before the page, which is built with it, and so destroyed after the page.
    kit::testing::ScriptedPrompts prompts;
    std::unique_ptr<ImageLibPage> page = std::make_unique<ImageLibPage>(prompts);

    template <class T>
    T* child(const char* name) const {
        T* w = page->findChild<T*>(name);
        // A missing control fails the test by name but does not stop it; the caller still gets the
        // null pointer.
        EXPECT_TRUE(w) << name;
        return w;
    }
    QAction* action(const char* name) const { return child<QAction>(name); }
    QListWidget* list() const { return child<QListWidget>("Imagesbox"); }
    QPushButton* addButton() const { return child<QPushButton>("btnAddImage"); }
    QPushButton* removeButton() const { return child<QPushButton>("btnRemoveImage"); }
    QString file(const std::string& name, const kit::Bytes& data) const {
        dir.write(name, data);
        return QString::fromStdString((dir / name).string());
    }
    void openBitmap(const QString& path) {
        prompts.files.push_back(path);
        action("mnuOpenBitmap")->trigger();
    }
    void addBitmap(const QString& path) {
        // The button adds the bitmap that is open, so opening comes first.
        openBitmap(path);
        QTest::mouseClick(addButton(), Qt::LeftButton);
    }
    // The library as the page's save writes it.
    kit::Bytes bytes() const { return imagelib::writeLibrary(page->editorLibrary()); }
    const imagelib::Palette& palette() const { return page->editorLibrary().header.palette; }
    QStringList names() const {
        QStringList out;
        for (int i = 0; i < list()->count(); ++i) out << list()->item(i)->text();
        return out;
    }
};

}  // namespace library::testing
