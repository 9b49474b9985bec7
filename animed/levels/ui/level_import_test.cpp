// Foreign level files opened through the level page's open button.
#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include "animed/levels/ui/level_page_fixture.h"
#include "animed/levels/ui/sample_level_files.h"

using namespace levels_test;

namespace {

class LevelImportTest : public PageTest {
protected:
    // Queues the file's path as the answer to the next open dialog, then clicks. The path must be
    // queued first, because the click runs the whole open sequence before it returns.
    void open(const std::string& name, const kit::Bytes& content) {
        dir.write(name, content);
        prompts.files.push_back(QString::fromStdString((dir / name).string()));
        QTest::mouseClick(child<QToolButton>("SpeedButton1"), Qt::LeftButton);
    }
    int gauge() { return child<QProgressBar>("Gauge1")->value(); }
};

kit::Bytes bytes(const std::string& s) { return kit::Bytes(s.begin(), s.end()); }

}  // namespace

TEST_F(LevelImportTest, EachKindOpensThroughTheOpenButton) {
    // The first call finds the view not ready: it prepares it and asks for no file. Without it the
    // first click below would do that instead and leave its queued path unused.
    page->fileCommands().openLevels();
    struct Case {
        std::string name;
        kit::Bytes content;
        int width, height, cell;  // cell (1, 0) of level 1
        int gauge;
    };
    const levels::testing::SampleLevelFiles f = levels::testing::sampleLevelFiles();
    // The order of the cases matters for the gauge: .bdpc leaves it at 1 and the .caves read adds
    // 5 to that, which gives 6. Moving or removing a case before .caves can change its expected
    // value.
    for (const Case& c : {Case{"a.dat", f.dat, 60, 24, 6, 3}, Case{"a.lev", f.lev, 64, 32, 4, 1},
                          Case{"a.bd4", f.bd4, 64, 32, 13, 1}, Case{"a.bdpc", f.bdpc, 64, 32, 4, 1},
                          Case{"a.caves", f.caves, 3, 2, 4, 6}, Case{"b.map", f.boulderoid, 2, 1, 6, 11}}) {
        set().setCurrentLevel(4);
        open(c.name, c.content);
        EXPECT_TRUE(prompts.errors().isEmpty()) << c.name << ": " << prompts.errors().join("; ").toStdString();
        // Level 4 was current before the click, so this shows that the open sequence itself goes
        // to level 1.
        EXPECT_EQ(set().currentLevel(), 1) << c.name;
        EXPECT_EQ(page->statusText(1), QString("Level Width: %1").arg(c.width)) << c.name;
        EXPECT_EQ(page->statusText(2), QString("Level Height: %1").arg(c.height)) << c.name;
        // The largest whole tile size at which the level fits 843 x 498 pixels: 60 x 24 gives
        // min(14, 20) = 14, and 3 x 2 gives min(281, 249) = 249.
        EXPECT_EQ(page->viewArea().tileSize(), std::min(843 / c.width, 498 / c.height)) << c.name;
        EXPECT_EQ(set().cell(1, 1, 0), c.cell) << c.name;
        const int t = page->viewArea().tileSize();
        // The middle of cell (1, 0): with tiles of 14 pixels, the pixel (21, 7).
        EXPECT_EQ(viewPixel(t + t / 2, t / 2), stripColor(c.cell)) << c.name << ": the level is drawn";
        EXPECT_TRUE(child<QWidget>("ConvertPanel")->isHidden()) << c.name;
        // The caves reader goes on from the gauge's value, the others start it at 0.
        EXPECT_EQ(gauge(), c.gauge) << c.name;
    }
}

TEST_F(LevelImportTest, UnknownCodesAskAndYesAtACavesCharacterClosesTheWindow) {
    page->show();
    page->fileCommands().openLevels();
    // Two level records of 1536 bytes. Offset 1536 + 5 is column 5 of row 0 in level 2, the cell
    // checked below.
    kit::Bytes dat(1536 * 2, 1);
    dat[1536 + 5] = 77;
    dat[1536 + 6] = 78;
    prompts.answers = {false};
    open("a.dat", dat);
    // After the No to 77 the read goes on to the end, and the 78 beside it brings no second
    // question.
    EXPECT_EQ(prompts.messages(), QStringList{"Onbekend karakter: 77 Exit ?"});
    EXPECT_EQ(prompts.asked.back().kind, "askInformation");
    EXPECT_EQ(set().cell(2, 5, 0), -1);
    EXPECT_TRUE(page->isVisible());

    prompts.clear();
    prompts.answers = {true};
    // The set as the .dat read left it. A stopped caves read must not replace it, although the
    // reader had begun on a copy.
    const auto before = std::make_unique<levels::LevelSet>(set());
    open("a.caves", bytes("width=03\nheight=01\nmapstart\nZ%Z\n"));
    EXPECT_EQ(prompts.messages(), QStringList{"Onbekend karakter: 90 Exit ?"});
    EXPECT_FALSE(page->isVisible()) << "the window closed";
    EXPECT_TRUE(set() == *before) << "the import was abandoned";

    // A text code's bytes as they are: one Latin-1 character each, a control byte in hex.
    prompts.clear();
    // The bytes at 108 and 109 are read as one code of two characters, so a single question shows
    // both.
    kit::Bytes bd4(4320, '.');
    bd4[108] = 0;
    bd4[109] = 0xE9;
    open("t.bd4", bd4);
    EXPECT_EQ(prompts.messages(), QStringList{QString::fromUtf8("Onbekend karakter: \\x00\u00e9 Exit ?")});
}

TEST_F(LevelImportTest, ClippedCavesLevelsAreNamedAndBrokenFilesStopTheOpen) {
    page->fileCommands().openLevels();
    // Only the width is over the limit: 70 columns are cut to 64, while the 2 rows fit. The
    // message names both limits all the same.
    std::string big = "width=70\nheight=02\nmapstart\n";
    for (int r = 0; r < 2; ++r) big += std::string(70, 'd') + "\n";
    open("big.caves", bytes(big));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].endsWith(
        "big.caves: level 1 was larger than 64 x 32; only its first 64 columns and 32 rows were kept"));
    EXPECT_EQ(page->statusText(1), "Level Width: 64");

    prompts.clear();
    // 100 bytes are fewer than one record of 2106, so the read throws and the error box takes the
    // place of the final showing of the level.
    open("cut.lev", kit::Bytes(100, 0));
    ASSERT_EQ(prompts.errors().size(), 1);
    EXPECT_TRUE(
        prompts.errors()[0].endsWith("cut.lev ends inside level record 1: it holds 100 of the record's 2106 bytes"));
    // The panel is hidden by a destructor in readChosenFile(), which also runs when the read
    // throws.
    EXPECT_TRUE(child<QWidget>("ConvertPanel")->isHidden());
    EXPECT_EQ(page->statusText(1), "Level Width: 64") << "the open sequence stopped at the error";
}

TEST_F(LevelImportTest, TheHiddenHollinButtonReadsItsFixedPathOnly) {
    page->fileCommands().loadHollin();  // before the view is ready: prepares level 1 only
    EXPECT_TRUE(page->viewArea().ready());
    // The call that prepares the view returns before any question or file read.
    EXPECT_TRUE(prompts.asked.empty());
    const QString before = page->statusText(1);
    page->fileCommands().loadHollin();  // the fixed path does not exist here
    ASSERT_EQ(prompts.errors().size(), 1);
    EXPECT_TRUE(prompts.errors()[0].contains("c:\\windows\\desktop\\boulderPC\\data\\levels.map"));
    EXPECT_TRUE(child<QPushButton>("Button31")->isHidden());
    // The failed read throws past the call that shows the opened set, so the status text is left
    // alone.
    EXPECT_EQ(page->statusText(1), before);
}
