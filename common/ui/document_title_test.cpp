/*
 * Checks window titles in two forms: the text set on the widget, with its "[*]" placeholder, and
 * the text the native window carries once Qt has resolved the placeholder. The second test moves
 * one title object between two documents and renames both, to show that only the followed document
 * drives the title.
 */
#include "common/ui/document_title.h"

#include <gtest/gtest.h>
#include <QUndoStack>
#include <QWidget>
#include <QWindow>

#include "common/ui/document_state.h"

namespace {

const QString kCaption = "Vesper Animation Editor V0.08 beta";

// The title as the desktop shows it, the modified mark resolved.
QString shownTitle(QWidget& window) {
    // Forces the native window into being; a widget that was never shown has no windowHandle()
    // otherwise.
    window.winId();
    return window.windowHandle()->title();
}

}  // namespace

TEST(DocumentTitle, NamesTheFileThenTheCaption) {
    const struct {
        QString fileName;
        bool modified;
        QString title;  // as set
        QString shown;  // as the desktop shows it
    } cases[] = {
        {"/work/levels.map", false, "levels.map[*] - " + kCaption, "levels.map - " + kCaption},
        {"/work/levels.map", true, "levels.map[*] - " + kCaption, "levels.map* - " + kCaption},
        {"", false, "Untitled[*] - " + kCaption, "Untitled - " + kCaption},
        {"", true, "Untitled[*] - " + kCaption, "Untitled* - " + kCaption},
        // A name that holds the mark's own characters shows them as they stand.
        {"/work/odd[*].map", true, "odd[*][*].map[*] - " + kCaption, "odd[*].map* - " + kCaption},
    };
    for (const auto& c : cases) {
        QWidget window;
        window.setWindowTitle(kit::documentTitle(c.fileName, kCaption));
        // The flag alone turns the last "[*]" into "*" or into nothing; the string set above is
        // the same in both states.
        window.setWindowModified(c.modified);
        EXPECT_EQ(window.windowTitle(), c.title) << c.fileName.toStdString();
        EXPECT_EQ(shownTitle(window), c.shown) << c.fileName.toStdString();
    }
    EXPECT_EQ(kit::sourceTitle("/amiga/Gfx-ECS", "Tarvik V6"), "Gfx-ECS - Tarvik V6");
    EXPECT_EQ(kit::sourceTitle("", "Tarvik V6"), "Tarvik V6");
}

TEST(DocumentTitle, FollowsTheDocumentShownAndItsFile) {
    QWidget window;
    QUndoStack stackA, stackB;
    kit::DocumentState a(&stackA), b(&stackB);
    a.setFileName("/work/Emerald.bam");
    // The title is a child of window, which deletes it, so the test does not.
    auto* title = new kit::DocumentTitle(&window, kCaption);
    EXPECT_EQ(window.windowTitle(), kCaption + "[*]");
    title->follow(&a);
    EXPECT_EQ(window.windowTitle(), "Emerald.bam[*] - " + kCaption);
    title->follow(&b);
    EXPECT_EQ(window.windowTitle(), "Untitled[*] - " + kCaption);
    b.setFileName("/work/levels.map");  // saved under a name
    EXPECT_EQ(window.windowTitle(), "levels.map[*] - " + kCaption);
    // Following b dropped the connection to a, so this rename must leave the title alone.
    a.setFileName("/work/Tiles.bam");  // not the one shown
    EXPECT_EQ(window.windowTitle(), "levels.map[*] - " + kCaption);
    // The name a took while it was not followed is read afresh here.
    title->follow(&a);
    EXPECT_EQ(window.windowTitle(), "Tiles.bam[*] - " + kCaption);
    b.setFileName({});
    a.setFileName({});  // New
    EXPECT_EQ(window.windowTitle(), "Untitled[*] - " + kCaption);
}
