// The BD4 export and the Boulderoid import as the level page offers them.
#include <QToolButton>

#include "animed/levels/ui/boulderoid_import_action.h"
#include "animed/levels/ui/level_page_fixture.h"

using namespace levels_test;

namespace {

// Records are 2106 bytes long and counted from 1, so record 82 starts after 81 of them, at byte
// 170586.
constexpr std::size_t kRecord82 = 81 * 2106;

class LevelPageBd4Test : public PageTest {};

TEST_F(LevelPageBd4Test, BitBtn9AsksForTheLevelFileWritesRecord82AndStartsTheGame) {
    std::filesystem::create_directories(dir.path() / "bd4");
    // The file has 85 zeroed records, 179010 bytes, so record 82 lies wholly inside it and a
    // non-zero byte there must come from the export.
    dir.write("bd4/bd4.lev", kit::Bytes(85 * 2106, 0));
    openWithLevel1(40, 20);
    set().cell(1, 0, 0) = 13;  // Emerald
    prompts.files.push_back(QString::fromStdString((dir.path() / "bd4" / "bd4.lev").string()));
    child<QToolButton>("BitBtn9")->click();
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join("\n").toStdString();
    // Cell (0, 0) is the first byte of the record, and object 13 is written there as 2.
    EXPECT_EQ(dir.read("bd4/bd4.lev")[kRecord82], 2);
    ASSERT_EQ(launcher.requests.size(), 1u);
    EXPECT_EQ(launcher.requests[0].folder, QString::fromStdString((dir.path() / "bd4").string()));
    EXPECT_TRUE(dir.read("Animed.bdi").size() > 0) << "the BD4 folder is remembered";
}

// Starts from a 10 x 10 level so that the imported 5 x 3 shows the size was taken from the file.
TEST_F(LevelPageBd4Test, ImportFillsTheCurrentLevelFromABoulderoidFile) {
    openWithLevel1(10, 10);
    dir.write("one.map", std::string("# Boulderoid level file\n# by hand\nName=T\nWidth=5\nHeight=3\n[map]\n"
                                     "WWWWW\nW.PdW\nWWWWW\n[end]\n\nTime=150\nDiamond=12\nDiaScor=7\n"
                                     "TimeSc=3\nMagic=5\nAmoebas=100\nExtra1\nExtra2\nExtra3\n"));
    // The import asks for several files at once, so its answer is a list, queued before the
    // command runs; here it holds one name.
    prompts.fileLists.push_back(QStringList{QString::fromStdString((dir.path() / "one.map").string())});
    page->fileCommands().importBoulderoid();
    ASSERT_FALSE(prompts.asked.empty());
    EXPECT_EQ(prompts.asked[0].kind, "openMany");
    EXPECT_EQ(prompts.asked[0].text, levels::kBoulderoidFilter);
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join("\n").toStdString();
    EXPECT_EQ(header(1).width(), 5);
    EXPECT_EQ(header(1).height(), 3);
    EXPECT_EQ(set().currentLevel(), 1) << "the view goes back to the imported level";
}

}  // namespace
