/*
 * Checks the habits the kit's windows share: recent files kept in a settings file, opens recorded
 * through a prompts wrapper, files dropped on a window, the File and Help menus, and forms that
 * scroll. Scripted prompts and a recording launcher take the place of the user and of other
 * programs, and settings live in a temporary folder. Several actions finish only when the event
 * loop runs, so the tests look at the state both before and after processEvents, or send the
 * pending events themselves.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollArea>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <fstream>

#include "common/core/ini_file.h"
#include "common/testing/scripted_prompts.h"
#include "common/testing/temp_dir.h"
#include "common/ui/file_drops.h"
#include "common/ui/file_menu.h"
#include "common/ui/guide_window.h"
#include "common/ui/help_menu.h"
#include "common/ui/open_prompts.h"
#include "common/ui/recent_files.h"
#include "common/ui/scrolling_form.h"

namespace fs = std::filesystem;
using kit::testing::ScriptedPrompts;
using kit::testing::TempDir;

namespace {

QString qpath(const fs::path& p) { return QString::fromStdString(p.string()); }

// Counts down to match the newest-first order of the list: names(12, 3) is f12, f11 and so on to
// f3, ten names.
QStringList names(int from, int to) {
    QStringList list;
    for (int i = from; i >= to; --i) list << QString("/data/f%1.bmp").arg(i);
    return list;
}

// Separators read as "-", so one comparison covers the texts, their order and the grouping.
QStringList itemTexts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* a : menu->actions()) texts << (a->isSeparator() ? QString("-") : a->text());
    return texts;
}

}  // namespace

TEST(RecentFiles, KeepsTheLastTenNewestFirstBesideTheFilesOtherLines) {
    TempDir dir;
    const fs::path settings = dir / "Sprite.bdi";
    // A leading comment and a section of another kind, which must both outlive the rewriting of
    // the file.
    dir.write("Sprite.bdi", std::string("; kept\r\n[Dirs]\r\nBitmap=c:\\bmp\r\n"));
    kit::RecentFiles recent(settings);
    EXPECT_TRUE(recent.files().isEmpty());
    for (int i = 1; i <= 12; ++i) recent.add(QString("/data/f%1.bmp").arg(i));
    // Twelve files were added and ten are kept, so f1 and f2 have dropped off the end.
    EXPECT_EQ(recent.files(), names(12, 3));
    // Opened again: to the top, not twice.
    recent.add("/data/f5.bmp");
    // The result is f5, f12 down to f6, f4, f3: still ten, as a file already listed pushes nothing
    // out.
    QStringList expected = names(12, 3);
    expected.removeAll("/data/f5.bmp");
    expected.prepend("/data/f5.bmp");
    EXPECT_EQ(recent.files(), expected);
    // Another instance of the program sees the same list; the other lines stay.
    EXPECT_EQ(kit::RecentFiles(settings).files(), expected);
    // Read from disk, not from the object, to see what was really written.
    const kit::IniFile ini = kit::IniFile::load(settings);
    EXPECT_EQ(ini.get("Dirs", "Bitmap", ""), "c:\\bmp");
    // rfind with position 0 can match only at the very start, so this says the comment is still
    // the first line.
    EXPECT_EQ(ini.text().rfind("; kept\r\n", 0), 0u);
    // A name that could not be read back is not listed.
    recent.add("/data/two\nlines.bmp");
    // A line break would split the entry in a file made of lines, so the add must leave the list
    // as it was.
    EXPECT_EQ(recent.files(), expected);
}

TEST(RecentFiles, AFolderThatCannotHoldTheFileGivesNoListAndNoError) {
    TempDir dir;
    // The folder "missing" is not created, so the settings file cannot be written there. The list
    // is a convenience, and losing it must not stop the open that led to the add.
    kit::RecentFiles recent(dir / "missing" / "Animed.bdi");
    EXPECT_NO_THROW(recent.add("/data/a.iml"));
    EXPECT_TRUE(recent.files().isEmpty());
}

TEST(RecentFiles, MenuListsTheFilesAndOpensTheOneChosen) {
    TempDir dir;
    kit::RecentFiles recent(dir / "Animed.bdi");
    QWidget parent;
    QStringList opened;
    QMenu* menu = recent.makeMenu(&parent, [&](const QString& f) { opened << f; });
    EXPECT_EQ(menu->title(), "Open &Recent");
    // An empty list still gives one item, disabled, so the menu does not open blank.
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_FALSE(menu->actions()[0]->isEnabled());
    recent.add("/data/a&b.iml");
    recent.add("/data/levels.map");
    // Stands in for the user opening the menu. Both files were added after makeMenu, so the items
    // must be brought up to date by this signal.
    emit menu->aboutToShow();
    // The digit after & is the item's key. An & within a name is doubled, because Qt would
    // otherwise take it as a key marker and not show it.
    EXPECT_EQ(itemTexts(menu), (QStringList{"&1 /data/levels.map", "&2 /data/a&&b.iml"}));
    menu->actions()[1]->trigger();
    // The callback gets the real name with its single &, not the text shown in the menu.
    EXPECT_EQ(opened, QStringList{"/data/a&b.iml"});
}

// A program that opens files in several ways keeps the way with each file; one with a
// single way writes no kinds.
TEST(RecentFiles, KeepHowEachFileWasOpened) {
    TempDir dir;
    kit::RecentFiles recent(dir / "Animed.bdi");
    recent.add("/data/a.caves", "levels");
    recent.add("/data/b.iml", "library");
    recent.add("/data/c.iml", "animation");
    // The file is what identifies an entry, not the pair of file and kind: b.iml moves to the
    // front and its kind changes from library to animation, giving b, c, a and not four entries.
    recent.add("/data/b.iml", "animation");  // opened again, another way
    const std::vector<kit::RecentFiles::Entry> entries = recent.entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].file, "/data/b.iml");
    EXPECT_EQ(entries[0].kind, "animation");
    EXPECT_EQ(entries[1].kind, "animation");
    EXPECT_EQ(entries[2].file, "/data/a.caves");
    EXPECT_EQ(entries[2].kind, "levels");

    QWidget parent;
    std::vector<kit::RecentFiles::Entry> opened;
    // The callback's type is spelled out because a lambda taking const auto& does not itself say
    // whether it wants a file name or an Entry.
    QMenu* menu = recent.makeMenu(
        &parent, std::function<void(const kit::RecentFiles::Entry&)>([&](const auto& e) { opened.push_back(e); }));
    emit menu->aboutToShow();
    // The order is b, c, a, so index 2 is a.caves, the one entry whose kind is "levels".
    menu->actions()[2]->trigger();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].file, "/data/a.caves");
    EXPECT_EQ(opened[0].kind, "levels");

    kit::RecentFiles single(dir / "Sprite.bdi");
    single.add("/data/s.bmp");
    single.add("/data/t.bmp");
    EXPECT_EQ(single.files(), (QStringList{"/data/t.bmp", "/data/s.bmp"}));
    // The adds above gave no kind, so the word must not appear anywhere in the file.
    EXPECT_EQ(kit::IniFile::load(dir / "Sprite.bdi").text().find("Kind"), std::string::npos);
}

TEST(OpenPrompts, ListsEachFileWithTheWayTheDialogThatAskedOpensIt) {
    TempDir dir;
    kit::RecentFiles recent(dir / "Animed.bdi");
    ScriptedPrompts dialogs;
    kit::OpenPrompts prompts(dialogs);
    // The callback is given the request as well as the name, so the filter of the dialog that
    // asked can decide the kind. Returning nullopt keeps the file off the list.
    prompts.recordOpensAs(&recent, [](const QString&, const kit::Prompts::FileRequest& r) -> std::optional<QString> {
        if (r.filter == "Levels|*.map") return QString("levels");
        if (r.filter == "Libraries|*.iml") return QString("library");
        return std::nullopt;  // a bitmap to add: not a document
    });
    // The first two names answer the two plain dialogs. The third dialog runs inside openWith,
    // which supplies its own answer, so the last name stays in the queue.
    dialogs.files = {QString("/data/a.map"), QString("/data/b.bmp"), QString("/data/c.iml")};
    kit::Prompts::FileRequest levels, bitmaps, libraries;
    levels.filter = "Levels|*.map";
    bitmaps.filter = "Bitmaps|*.bmp";
    libraries.filter = "Libraries|*.iml";
    (void)prompts.openFile(levels);
    (void)prompts.openFile(bitmaps);
    // The opens are written to the list when events are processed, so this ends the first action
    // before the next one begins.
    QApplication::processEvents();
    prompts.openWith("/data/c.iml", [&] { (void)prompts.openFile(libraries); });
    QApplication::processEvents();
    const std::vector<kit::RecentFiles::Entry> entries = recent.entries();
    // Three files were opened, but the bitmap's filter gave nullopt. The later open, c.iml, comes
    // first.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].file, "/data/c.iml");
    EXPECT_EQ(entries[0].kind, "library");
    EXPECT_EQ(entries[1].file, "/data/a.map");
    EXPECT_EQ(entries[1].kind, "levels");
}

TEST(OpenPrompts, AnswersOneOpenDialogAndPassesTheRestOn) {
    ScriptedPrompts dialogs;
    dialogs.files = {QString("chosen.bmp")};
    kit::OpenPrompts prompts(dialogs);
    std::optional<QString> first, second;
    // The given file answers the first open dialog only. The second goes to the wrapped prompts
    // and takes chosen.bmp, and the warning passes straight through.
    prompts.openWith("/given/file.bmp", [&] {
        first = prompts.openFile({});
        second = prompts.openFile({});
        prompts.warning("careful");
    });
    EXPECT_EQ(first, QString("/given/file.bmp"));
    EXPECT_EQ(second, QString("chosen.bmp"));
    EXPECT_EQ(dialogs.messages(), QStringList{"careful"});

    // A command that fails before its dialog leaves no answer behind for a later one.
    EXPECT_THROW(prompts.openWith("/given/other.bmp", [] { throw std::runtime_error("failed"); }), std::runtime_error);
    // The queue is empty by now, so a leftover answer would show here as /given/other.bmp in place
    // of a cancelled dialog.
    EXPECT_EQ(prompts.openFile({}), std::nullopt);
}

TEST(OpenPrompts, PassesEveryQuestionOnToTheWindowsPrompts) {
    // A question the wrapper left to Prompts' default body would be answered without asking:
    // a save question answered Cancel keeps a modified window from ever closing.
    ScriptedPrompts dialogs;
    // Each scripted answer differs from what ScriptedPrompts gives without a script (Discard,
    // Later, No, cancelled), so a match shows that the question reached the queue.
    dialogs.saveChoices = {kit::SaveChoice::Save};
    dialogs.recoverChoices = {kit::RecoverChoice::Recover};
    dialogs.answers = {true};
    dialogs.numbers = {7};
    kit::OpenPrompts prompts(dialogs);
    EXPECT_EQ(prompts.askSaveChanges("Save changes to a.map before closing?"), kit::SaveChoice::Save);
    EXPECT_EQ(prompts.askRecover("Recover?"), kit::RecoverChoice::Recover);
    EXPECT_TRUE(prompts.askYesNoInformation("Exit ?"));
    EXPECT_EQ(prompts.askNumber("Level:", 1, 100, 1), std::optional<int>(7));
    prompts.plain("started");
    // The kinds show that each question arrived once, in the order asked, and as its own kind:
    // askInformation, for example, did not turn into a plain ask.
    QStringList kinds;
    for (const auto& a : dialogs.asked) kinds << a.kind;
    EXPECT_EQ(kinds, (QStringList{"saveChanges", "recover", "askInformation", "number", "plain"}));
}

TEST(OpenPrompts, ListsAFileOnceItsOpenEndedWithoutAnError) {
    TempDir dir;
    kit::RecentFiles recent(dir / "V4import.bdi");
    ScriptedPrompts dialogs;
    kit::OpenPrompts prompts(dialogs);
    // Here one predicate on the name decides what is listed, without kinds; it turns down .txt
    // files.
    prompts.recordOpens(&recent, [](const QString& f) { return !f.endsWith(".txt"); });

    dialogs.files = {QString("/data/good.iml"), QString("/data/bad.iml"), QString("/data/notes.txt")};
    (void)prompts.openFile({});
    EXPECT_TRUE(recent.files().isEmpty()) << "listed only when the action is over";
    QApplication::processEvents();
    // Control is back in the event loop and no error was shown since the dialog, so the open
    // counts as done.
    EXPECT_EQ(recent.files(), QStringList{"/data/good.iml"});

    (void)prompts.openFile({});
    // An error shown between the dialog and the next turn of the event loop marks the open as
    // failed, which keeps bad.iml off the list.
    prompts.error("Not a valid Image Library File");
    QApplication::processEvents();
    (void)prompts.openFile({});  // not a file the program lists
    QApplication::processEvents();
    EXPECT_EQ(recent.files(), QStringList{"/data/good.iml"});
    // Watching for errors must not swallow them: the message still reaches the window's prompts,
    // once.
    EXPECT_EQ(dialogs.errors(), QStringList{"Not a valid Image Library File"});
}

TEST(FileDrops, ADroppedLocalFileOpensOnceTheDropIsOver) {
    QWidget window;
    QStringList opened;
    // The object returned is the event filter itself, kept so that a drop can be handed to it
    // directly below.
    QObject* drops = kit::FileDrops::install(&window, [&](const QString& f) { opened << f; });
    EXPECT_TRUE(window.acceptDrops());

    // Each case gives what is dragged and the file that should open; an empty file means the drag
    // is refused. In the first case the web address is passed over and the first local file wins,
    // so b.iml opens and c.iml does not.
    const struct {
        QList<QUrl> urls;
        QString text;
        QString file;
    } cases[] = {
        {{QUrl("https://example.org/a.iml"), QUrl::fromLocalFile("/data/b.iml"), QUrl::fromLocalFile("/data/c.iml")},
         {},
         "/data/b.iml"},
        {{QUrl("https://example.org/a.iml")}, {}, {}},
        {{}, "image 7", {}},  // a drag from one of the window's own controls
    };
    for (const auto& c : cases) {
        opened.clear();
        QMimeData mime;
        // Set only when there is something to set, so that a drag without addresses does not carry
        // an empty list of them.
        if (!c.urls.isEmpty()) mime.setUrls(c.urls);
        if (!c.text.isEmpty()) mime.setText(c.text);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        // Acceptance on entering must agree with what a drop would do, as it decides the cursor
        // the user sees.
        EXPECT_EQ(enter.isAccepted(), !c.file.isEmpty()) << c.file.toStdString();
        // The filter itself sees the drop (the application would send it only where a drag
        // was accepted).
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        drops->eventFilter(&window, &drop);
        // Nothing may open while the drop is still being handled: a dialog shown at that point
        // would hold up the program the file was dragged from. The file opens in the next round of
        // events.
        EXPECT_TRUE(opened.isEmpty());
        QApplication::processEvents();
        EXPECT_EQ(opened, c.file.isEmpty() ? QStringList{} : QStringList{c.file});
    }
}

TEST(FileMenu, PutsTheCommandsWithTheDesktopsKeysBeforeTheMenusOwnItems) {
    TempDir dir;
    kit::RecentFiles recent(dir / "x.bdi");
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu("File");
    file->addAction("About");
    QStringList ran;
    kit::FileCommands c;
    // A text of its own replaces the usual label, while the empty text given to save and quit
    // below leaves "&Save" and "&Quit".
    c.open = {[&] { ran << "open"; }, "&Load Vesper-Map..."};
    c.save = {[&] { ran << "save"; }, {}};
    c.quit = {[&] { ran << "quit"; }, {}};
    c.recent = &recent;
    c.openFile = [&](const QString& f) { ran << f; };
    const kit::FileActions a = kit::addFileCommands(file, &window, c);
    // A command that was not supplied gets no action, so callers must check these pointers for
    // null.
    EXPECT_EQ(a.newFile, nullptr);
    EXPECT_EQ(a.saveAs, nullptr);
    // About was in the menu first, yet the file commands go above it and Quit below it, each group
    // set off by a separator.
    EXPECT_EQ(itemTexts(file),
              (QStringList{"&Load Vesper-Map...", "Open &Recent", "&Save", "-", "About", "-", "&Quit"}));

    // Key shortcuts need a shown window, so the test waits until it is exposed.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The keys are the window's own, whether or not the bar shows the menu.
    window.menuBar()->clear();
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    // No command was given for Ctrl+N, so this press must add nothing to ran.
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(ran, (QStringList{"open", "save", "quit"}));
}

TEST(HelpMenu, UserGuideAndF1ShowTheGuideInTheKitsOwnWindowOrSayWhyNot) {
    TempDir dir;
    dir.write("guide.md", std::string("# Guide\n\nRead me.\n"));
    ScriptedPrompts prompts;
    kit::testing::RecordingLauncher launcher;
    // Looks the window up afresh on each call and counts only a visible one, so a guide that was
    // closed but not yet deleted is not found.
    const auto guideWindow = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "GuideWindow" && w->isVisible()) return qobject_cast<kit::GuideWindow*>(w);
        // The cast gives both returns the same type; a bare nullptr would make the lambda's return
        // type ambiguous.
        return static_cast<kit::GuideWindow*>(nullptr);
    };
    {
        // The block ends this window's life before the check that the guide has gone with it.
        QMainWindow window;
        kit::openUserGuide(&window, launcher, prompts, qpath(dir / "gone.md"));
        ASSERT_EQ(prompts.messages().size(), 1);
        EXPECT_EQ(prompts.messages()[0],
                  "The user guide is not installed: " + qpath(dir / "gone.md") + " does not exist.");
        EXPECT_EQ(guideWindow(), nullptr);

        kit::openUserGuide(&window, launcher, prompts, qpath(dir / "guide.md"));
        kit::GuideWindow* shown = guideWindow();
        ASSERT_TRUE(shown);
        EXPECT_TRUE(shown->text()->toPlainText().contains("Read me.")) << shown->text()->toPlainText().toStdString();
        kit::openUserGuide(&window, launcher, prompts, qpath(dir / "guide.md"));
        EXPECT_EQ(guideWindow(), shown) << "one guide window, raised again";
        EXPECT_TRUE(launcher.requests.empty()) << "no browser is started";
        // Without the attribute, a guide left open does not keep the program running after its
        // last other window closes.
        EXPECT_FALSE(shown->testAttribute(Qt::WA_QuitOnClose));
    }
    // Objects given to deleteLater wait for an event loop to take them, and none is running here,
    // so their deletion is sent by hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(guideWindow(), nullptr) << "the guide closes with its window";

    // In the menu: F1, and About.
    QMainWindow window;
    int abouts = 0;
    QMenu* help = kit::addHelpMenu(window.menuBar(), &window, launcher, prompts, [&] { ++abouts; });
    EXPECT_EQ(itemTexts(help), (QStringList{"User &Guide", "-", "&About"}));
    EXPECT_EQ(help->actions()[0]->shortcut(), QKeySequence(Qt::Key_F1));
    help->actions()[2]->trigger();
    EXPECT_EQ(abouts, 1);
    // Drops the earlier "not installed" message, which also names a .md file, so that the check
    // below sees only what this trigger causes.
    prompts.clear();
    help->actions()[0]->trigger();
    // Whether the guide is installed depends on the machine, so either outcome passes: its window,
    // or a message naming it. value(0) gives an empty string when there is no message, where [0]
    // would be out of range.
    EXPECT_TRUE(guideWindow() != nullptr || prompts.messages().value(0).contains("guide.md"));
    if (kit::GuideWindow* shown = guideWindow()) {
        EXPECT_EQ(shown->guide(), kit::userGuidePath());
    }
}

TEST(ScrollingForm, AFormLargerThanTheWindowScrollsToItsLastControl) {
    QWidget window;
    auto* form = new QWidget;
    // A fixed size, so that the layout cannot squeeze the form to fit the window. The control ends
    // at 648 + 28 = 676, just above the lower edge at 687.
    form->setFixedSize(672, 687);
    auto* bottom = new QWidget(form);
    bottom->setGeometry(172, 648, 156, 28);
    ScriptedPrompts prompts;
    QScrollArea* scroll = kit::scrollingForm(&window, form, prompts, {}, [] {});
    // The window must be able to shrink to fit a 1280 by 720 screen, however large the form.
    EXPECT_LE(window.minimumSize().width(), 1280);
    EXPECT_LE(window.minimumSize().height(), 720);
    // Smaller than the form both ways (600 against 672, 400 against 687), so the last control
    // starts out of view.
    window.resize(600, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The form keeps its full size behind the viewport; it scrolls and does not shrink.
    EXPECT_EQ(form->size(), QSize(672, 687));
    scroll->ensureWidgetVisible(bottom);
    const QRect shown = scroll->viewport()->rect();
    // mapTo gives the control's place after scrolling, and contains asks for the whole rectangle,
    // so a control showing only its upper edge would fail.
    EXPECT_TRUE(shown.contains(QRect(bottom->mapTo(scroll->viewport(), QPoint(0, 0)), bottom->size())));
}
