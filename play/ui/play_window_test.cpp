// kitplay's window: keys, pictures, recordings, the end panel and bad files.
#include "play/ui/play_window.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include "animed/levels/core/native_map.h"
#include "common/core/file_io.h"
#include "common/testing/temp_dir.h"
#include "play/ui/play_view.h"

namespace {

// Pixel values 1 to 20 are the only ones the images use, so 10 * 20 = 200 stays within a byte and
// no two images share a colour.
constexpr int kImages = 20;
constexpr int kWalkRightFirst = 10;  // the player's Move Right frames are images 10..17

// Image i is a 16 x 16 square of colour i + 1, and colour k is (10k, 255 - 10k, 7).
QRgb colourOfImage(int i) { return qRgb(10 * (i + 1), 255 - 10 * (i + 1), 7); }

// Each test gets its own folder with a library, an animation map and a level. The window is left
// unopened, so a test can replace files or options first and then call openWindow. The window is
// declared after the folder, so it is destroyed before the folder is.
class PlayWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        imagelib::ImageLibrary lib;
        for (int k = 0; k < 256; ++k) {
            // Entries from 26 on wrap round a byte (260 becomes 4). That does no harm, as the
            // images use entries 1 to 20, where the palette agrees with colourOfImage.
            lib.header.palette[static_cast<std::size_t>(k)] = {static_cast<std::uint8_t>(10 * k),
                                                               static_cast<std::uint8_t>(255 - 10 * k), 7, 1};
        }
        for (int i = 0; i < kImages; ++i) {
            const std::vector<std::uint8_t> pixels(16 * 16, static_cast<std::uint8_t>(i + 1));
            lib.images.push_back(imagelib::makeImage(16, 16, "i" + std::to_string(i), pixels));
        }
        imagelib::saveLibrary((dir / "Emerald.iml").string(), lib);
        anim::AnimationMap map;
        // Code c rests as image c, which lets the tests turn a cell's code straight into the
        // colour they expect.
        for (int c = 0; c < 10; ++c) map.records[static_cast<std::size_t>(c)].imageSlots[anim::kHomeSlot] = c;
        // Frames 1 to 8 take images 10 to 17, so the colour of a moving player tells which frame
        // is being drawn.
        for (int f = 1; f <= 8; ++f)
            map.records[2].imageSlots[static_cast<std::size_t>(anim::frameSlot(3, f))] = kWalkRightFirst + f - 1;
        kit::saveFileAtomic(dir / "Emerald.bam", anim::writeBam(map));

        // . 2 1 4 8      the player, dirt, a diamond and an open exit in a 5 x 3 level
        levels::LevelSet set;
        // The tests leave levelNumber at its default of 1, so the level has to be level 1 of the
        // set. The player's place in the header agrees with the cell that holds code 2 below.
        auto& h = set.header(1);
        h.setWidth(5);
        h.setHeight(3);
        h.setPlayer(1, 1);
        h.setU8(levels::field::diamondsToCollect, 1);
        set.cell(1, 1, 1) = 2;
        set.cell(1, 2, 1) = 1;
        set.cell(1, 3, 1) = 4;
        set.cell(1, 4, 1) = 8;
        levels::WriteTestLevel(dir / "test.tmp", set);
        options.levelFile = dir / "test.tmp";
        options.library = dir / "Emerald.iml";
    }

    // Call this after the test's last change to files or options, since open reads them. The
    // events are processed so that the resize and show have reached the view before a test
    // measures or grabs it.
    void openWindow() {
        ASSERT_TRUE(window.open(options)) << window.failure()->toStdString();
        window.resize(400, 300);
        window.show();
        QApplication::processEvents();
    }

    // The grab renders the view anew at each call, so a changed frame or tile size shows without
    // waiting for a paint event. The point is in the view's own coordinates.
    QRgb pixelAt(QPoint at) { return window.view()->grab().toImage().pixel(at); }

    kit::testing::TempDir dir;
    play::PlayOptions options;
    play::PlayWindow window;
};

// Ticks come from tickOnce calls here and not from start(), so the test decides which keys fall
// between two ticks.
TEST_F(PlayWindowTest, KeysMoveThePlayerOneTickAtATime) {
    openWindow();
    const play::Game& game = *window.game();
    EXPECT_EQ(game.playerColumn(), 1);
    QTest::keyClick(&window, Qt::Key_Right);
    EXPECT_EQ(game.playerColumn(), 1) << "nothing moves between ticks";
    window.tickOnce();
    EXPECT_EQ(game.playerColumn(), 2) << "a key pressed and let go before the tick still plays";
    window.tickOnce();
    EXPECT_EQ(game.playerColumn(), 2) << "and only once";
    QTest::keyClick(&window, Qt::Key_A);
    window.tickOnce();
    EXPECT_EQ(game.playerColumn(), 1);

    // Held down, a key plays at every tick; Shift with an arrow grabs; Space drops dynamite.
    QTest::keyPress(&window, Qt::Key_Down);
    // The first of these ticks can use up the press itself; the second plays because the key is
    // still held.
    window.tickOnce();
    window.tickOnce();
    QTest::keyRelease(&window, Qt::Key_Down);
    window.tickOnce();
    QTest::keyClick(&window, Qt::Key_Left, Qt::ShiftModifier);
    window.tickOnce();
    QTest::keyClick(&window, Qt::Key_Space);
    window.tickOnce();
    // Both keys are pressed and let go before the tick, which takes a single input: D replaces W
    // and plays as R.
    QTest::keyClick(&window, Qt::Key_W);
    QTest::keyClick(&window, Qt::Key_D);
    window.tickOnce();
    // Nine ticks give nine letters: Right, nothing, A, Down twice, nothing, Shift+Left as a small
    // l, Space as a star, and D. A tick without a key is recorded as a dot, which keeps the
    // recording in step with the ticks.
    EXPECT_EQ(window.played(), "R.LDD.l*R") << "the last key pressed before a tick wins";
}

TEST_F(PlayWindowTest, PauseHoldsTheGameAndRestartBeginsAgain) {
    openWindow();
    QTest::keyClick(&window, Qt::Key_P);
    EXPECT_TRUE(window.paused());
    EXPECT_NE(window.findChild<QLabel*>("status")->text().indexOf("Paused"), -1);
    QTest::keyClick(&window, Qt::Key_Right);
    window.tickOnce();
    // The tick count stays at 0, so a paused tick does not reach the game at all.
    EXPECT_EQ(window.game()->ticks(), 0);
    QTest::keyClick(&window, Qt::Key_P);
    // Right was pressed during the pause and is still waiting, so the first tick after it moves
    // the player to column 2.
    window.tickOnce();
    EXPECT_EQ(window.game()->playerColumn(), 2);
    // Restart takes effect at the key press, without a tick, and also empties the recorded
    // letters.
    QTest::keyClick(&window, Qt::Key_R);
    EXPECT_EQ(window.game()->playerColumn(), 1);
    EXPECT_EQ(window.game()->ticks(), 0);
    EXPECT_EQ(window.played(), "");
}

TEST_F(PlayWindowTest, EachCellShowsItsObjectsLibraryImageAndAMoverSlidesThroughItsFrames) {
    openWindow();
    play::PlayView* view = window.view();
    EXPECT_GE(view->tileSize(), 16);
    view->setTileSize(48);  // 1.5 times the library's tiles
    // The size is read back from the view, so the sums below hold for the tile size it has
    // actually taken.
    const int tile = view->tileSize();
    for (int c = 0; c < 5; ++c) {
        const int code = window.game()->cell(c, 1);
        EXPECT_EQ(pixelAt(view->cellRect(c, 1).center()), colourOfImage(code)) << "column " << c;
    }
    QTest::keyClick(&window, Qt::Key_Right);
    window.tickOnce();
    // Frame f of Move Right, (f + 1) eighths of the way from column 1 to column 2.
    for (int f = 0; f < 8; ++f) {
        view->setFrame(f);
        const QRect from = view->cellRect(1, 1);
        // The point lies one pixel inside the sliding image's left edge. With 48-pixel tiles,
        // frame 0 gives 48 / 8 + 1 = 7, still in column 1, and frame 7 gives 49, just inside
        // column 2.
        const QPoint at = from.topLeft() + QPoint(tile * (f + 1) / 8 + 1, tile / 2);
        EXPECT_EQ(pixelAt(at), colourOfImage(kWalkRightFirst + f)) << "frame " << f;
    }
    // At frame 0 the image starts 6 pixels into the old cell, so that cell's leftmost pixel is
    // already uncovered.
    view->setFrame(0);
    EXPECT_EQ(pixelAt(view->cellRect(1, 1).topLeft() + QPoint(0, tile / 2)), colourOfImage(0))
        << "the cell it left shows what is there now";
    window.tickOnce();  // at rest: the home image in its new cell
    EXPECT_EQ(pixelAt(view->cellRect(2, 1).center()), colourOfImage(2));
}

// A player who walks next to a bug is blown up in the cell he walked into: that cell shows his
// Disappear over the Explosion, not him arriving there, also on the last frame the game ends on.
TEST_F(PlayWindowTest, AnObjectBlownUpWhereItMovedShowsOnlyItsDisappear) {
    // Image 18 is neither a Move Right frame (10 to 17) nor the Explosion (19), so its colour can
    // only mean the Disappear.
    constexpr int kPlayerGone = 18;
    anim::AnimationMap map;
    for (int c = 0; c < 10; ++c) map.records[static_cast<std::size_t>(c)].imageSlots[anim::kHomeSlot] = c;
    map.records[10].imageSlots[anim::kHomeSlot] = 19;  // the Explosion
    for (int f = 1; f <= 8; ++f) {
        map.records[2].imageSlots[static_cast<std::size_t>(anim::frameSlot(3, f))] = kWalkRightFirst + f - 1;
        map.records[2].imageSlots[static_cast<std::size_t>(anim::frameSlot(5, f))] = kPlayerGone;
    }
    // This map takes the place of the one from SetUp and must be on disk before openWindow reads
    // it.
    kit::saveFileAtomic(dir / "Emerald.bam", anim::writeBam(map));
    levels::LevelSet set;
    auto& h = set.header(1);
    h.setWidth(4);  // 2 . 5 6: the player, an empty cell, a bug boxed in, a wall
    h.setHeight(1);
    // The step right takes the player from column 0 to column 1, next to the bug in column 2.
    set.cell(1, 0, 0) = 2;
    set.cell(1, 2, 0) = 5;
    set.cell(1, 3, 0) = 6;
    levels::WriteTestLevel(dir / "test.tmp", set);
    openWindow();
    play::PlayView* view = window.view();
    view->setTileSize(32);
    QTest::keyClick(&window, Qt::Key_Right);
    window.tickOnce();
    // The pixels below mean something only if the player did blow up in column 1, so the test
    // stops here otherwise.
    ASSERT_EQ(window.game()->outcome(), play::Outcome::LostBlownUp);
    ASSERT_EQ(window.game()->cell(1, 0), 10);
    window.findChild<QFrame*>("EndPanel")->hide();  // it lies over the level's middle
    // These are the first and last frames of the tick. A player still sliding at frame 0 would
    // start 4 pixels into column 0 and cover its centre, so the empty cell's colour there rules
    // the slide out.
    for (const int f : {0, 7}) {
        view->setFrame(f);
        EXPECT_EQ(pixelAt(view->cellRect(1, 0).center()), colourOfImage(kPlayerGone)) << "frame " << f;
        EXPECT_EQ(pixelAt(view->cellRect(0, 0).center()), colourOfImage(0)) << "frame " << f;
    }
}

TEST_F(PlayWindowTest, ZoomKeysChangeTheTileAndTheViewKeepsThePlayerInSight) {
    levels::LevelSet set;
    auto& h = set.header(1);
    h.setWidth(64);
    h.setHeight(32);
    // At 32 pixels a tile the level is 2048 x 1024, far larger than the 400 x 300 window. A player
    // near the bottom right corner is in sight only if the view scrolls.
    set.cell(1, 60, 30) = 2;
    levels::WriteTestLevel(dir / "test.tmp", set);
    openWindow();
    const int tile = window.view()->tileSize();
    QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_GT(window.view()->tileSize(), tile);
    // One step down answers the step up, and the second has to end below the starting size.
    QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_LT(window.view()->tileSize(), tile);
    window.view()->setTileSize(32);
    const QRect player = window.view()->cellRect(60, 30);
    EXPECT_TRUE(window.view()->rect().contains(player)) << "player at " << player.x() << ", " << player.y();
    // The 64 columns span 2048 pixels from the origin, so the sum is where the level's right edge
    // falls in the view.
    EXPECT_LE(window.view()->origin().x() + 64 * 32, window.view()->width() + 0) << "not past the level's edge";
}

TEST_F(PlayWindowTest, APlayedRecordingEndsAsTheEngineSaysAndIsWrittenBack) {
    const std::string moves = "RRRR";
    options.moves = moves;
    options.recordFile = dir / "played.txt";
    openWindow();
    int finished = 0;
    QObject::connect(&window, &play::PlayWindow::finished, [&] { ++finished; });
    // The limit of 10 ticks makes a signal that never comes fail the test instead of hanging it.
    for (int i = 0; i < 10 && !finished; ++i) window.tickOnce();
    EXPECT_EQ(finished, 1);

    // A second game without a window plays the same moves on the same file, and its result is what
    // the window must match cell by cell.
    play::Game engine(play::loadLevel(dir / "test.tmp", 1), 1);
    for (play::Input i : play::parseMoves(moves)) engine.tick(i);
    const play::Game& game = *window.game();
    EXPECT_EQ(game.outcome(), engine.outcome());
    EXPECT_EQ(game.ticks(), engine.ticks());
    EXPECT_EQ(game.score(), engine.score());
    EXPECT_EQ(game.collected(), engine.collected());
    for (int r = 0; r < game.height(); ++r)
        for (int c = 0; c < game.width(); ++c) EXPECT_EQ(game.cell(c, r), engine.cell(c, r));
    EXPECT_EQ(engine.outcome(), play::Outcome::Won) << "dirt, the diamond, then the open exit";
    {
        // The file is compared with the letters actually played, not with the moves given, because
        // a game can be over before its moves run out.
        const std::string written = window.played() + "\n";
        EXPECT_EQ(dir.read("played.txt"), kit::Bytes(written.begin(), written.end()));
        auto* panel = window.findChild<QFrame*>("EndPanel");
        ASSERT_TRUE(panel->isVisible());
        const QString title = window.findChild<QLabel*>("EndTitle")->text();
        EXPECT_EQ(title, "Level complete");
        EXPECT_EQ(window.findChild<QLabel*>("EndDetail")->text(), QString("Score %1").arg(engine.score()));
        QTest::mouseClick(panel->findChild<QPushButton*>("RestartButton"), Qt::LeftButton);
        EXPECT_FALSE(panel->isVisible());
        EXPECT_EQ(window.game()->ticks(), 0);
    }
}

TEST_F(PlayWindowTest, TheEndPanelSaysWhyTheGameIsLostAndCloseEndsThePlay) {
    levels::LevelSet set;
    auto& h = set.header(1);
    h.setWidth(3);
    h.setHeight(3);
    // A level time of 1 is used up within the 8 ticks below, one second at 8 ticks a second. The
    // level holds nothing but the player, so only time can end it.
    h.setU8(levels::field::levelTime, 1);
    set.cell(1, 1, 1) = 2;
    levels::WriteTestLevel(dir / "test.tmp", set);
    openWindow();
    for (int i = 0; i < 8; ++i) window.tickOnce();
    EXPECT_EQ(window.game()->outcome(), play::Outcome::LostTime);
    auto* panel = window.findChild<QFrame*>("EndPanel");
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(window.findChild<QLabel*>("EndTitle")->text(), "Lost");
    EXPECT_EQ(window.findChild<QLabel*>("EndDetail")->text(), "Out of time");
    QTest::mouseClick(panel->findChild<QPushButton*>("CloseButton"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(PlayWindowTest, BadFilesAreNamedInTheWindow) {
    struct Case {
        std::string remove;
        std::string message;
    };
    for (const Case& c :
         {Case{"test.tmp", "Cannot open " + (dir / "test.tmp").string() + ": No such file or directory"},
          Case{"Emerald.iml", "Cannot open " + (dir / "Emerald.iml").string() + ": No such file or directory"}}) {
        // The removed file is put back at the end of the round, so each case has exactly one file
        // missing.
        const kit::Bytes kept = dir.read(c.remove);
        std::filesystem::remove(dir / c.remove);
        play::PlayWindow w;
        EXPECT_FALSE(w.open(options));
        ASSERT_TRUE(w.failure());
        EXPECT_EQ(w.failure()->toStdString(), c.message);
        EXPECT_EQ(w.findChild<QLabel*>("failure")->text().toStdString(), c.message);
        // After a failed open both calls must do nothing, and game() stays null.
        w.tickOnce();
        w.restart();
        EXPECT_EQ(w.game(), nullptr);
        dir.write(c.remove, kept);
    }
    // A missing .bam is no failure: the level still opens, with a note, and cells show the image
    // numbered like their code.
    std::filesystem::remove(dir / "Emerald.bam");
    openWindow();
    EXPECT_NE(window.findChild<QLabel*>("notes")->text().indexOf("without animation"), -1);
    EXPECT_EQ(pixelAt(window.view()->cellRect(1, 1).center()), colourOfImage(2)) << "image 2 for code 2";
}

// The program itself: a file it cannot read is named on stderr, with exit status 2.
TEST_F(PlayWindowTest, TheProgramNamesAMissingFileAndEndsWithStatusTwo) {
    kit::testing::TempDir empty;
    QProcess p;
    p.setWorkingDirectory(QString::fromStdString(empty.path().string()));
    // No level is named, so the program looks for test.tmp in its working directory, which is
    // empty here.
    p.start(KITPLAY_PATH, {"--exit"});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_TRUE(p.readAllStandardError().contains("kitplay: Cannot open test.tmp: No such file or directory\n"));

    p.setWorkingDirectory(QString::fromStdString(dir.path().string()));
    p.start(KITPLAY_PATH, {"--moves", "RRRR", "--fast", "--exit"});
    ASSERT_TRUE(p.waitForFinished(20000));
    play::Game engine(play::loadLevel(dir / "test.tmp", 1), 1);
    for (play::Input i : play::parseMoves("RRRR")) engine.tick(i);
    EXPECT_EQ(p.exitCode(), 0) << "won";
    // One step right and one back leave the diamond uncollected and the game undecided. That
    // status, 3, differs from 0 for a win and 2 for a file that cannot be read.
    p.start(KITPLAY_PATH, {"--moves", "RL", "--fast", "--exit"});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 3) << "still playing";
}

}  // namespace
