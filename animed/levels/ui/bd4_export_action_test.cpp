/*
 * Runs the BD4 export against a temporary game folder, with scripted dialogs and a launcher that
 * records requests instead of starting anything. Each test prepares the settings file, the level
 * file and the queued dialog answers, calls run(), and then compares the bytes on disk, the
 * remembered settings, the prompts shown and the launch requests. Tests that export twice clear
 * the prompts in between, so that an empty list proves the second run asked nothing.
 */
#include "animed/levels/ui/bd4_export_action.h"

#include <gtest/gtest.h>

#include <memory>

#include "animed/importers/bd4_export.h"
#include "common/core/error.h"
#include "common/core/ini_file.h"
#include "common/testing/scripted_prompts.h"
#include "common/testing/temp_dir.h"

using namespace levels;

namespace {

// Record 82 starts after 81 records of 2106 bytes: 81 * 2106 = 170586.
constexpr std::size_t kRecord = 170586;

// Holds level 3 as the current level, 40 x 20 and so within the 64 x 32 limit, and a game folder
// with a level file but no program. No settings file exists until a test calls remember() or an
// export saves one.
class Bd4ExportActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(game());
        // 85 records put record 82 inside the file, and the fill 0x55 differs from the cell bytes
        // 2 and 18 the tests look for, so an unwritten record is noticed.
        lev = kit::Bytes(85 * 2106, 0x55);
        writeLev();
        set = std::make_unique<LevelSet>();
        set->setCurrentLevel(3);
        set->header(3).setWidth(40);
        set->header(3).setHeight(20);
        set->header(3).setPlayer(5, 4);
        set->cell(3, 0, 0) = 13;
    }
    std::filesystem::path game() const { return dir / "games" / "bd4"; }
    std::filesystem::path settings() const { return dir / "Animed.bdi"; }
    void writeLev() { dir.write("games/bd4/bd4.lev", lev); }
    kit::Bytes readLev() const { return dir.read("games/bd4/bd4.lev"); }
    // Saves the folder without a File setting, so the export has to search the folder for bd4.lev.
    void remember(const std::filesystem::path& folder) {
        kit::IniFile ini;
        ini.set("BD4", "Folder", folder.string());
        ini.save(settings());
    }
    std::optional<std::string> rememberedFolder() const { return kit::IniFile::load(settings()).get("BD4", "Folder"); }
    // A kit::Error ends up among the prompts, so tests read failures and dialogs from one list.
    void run() {
        try {
            ExportBD4(*set, settings(), prompts, launcher);
        } catch (const kit::Error& e) {
            prompts.error(QString::fromStdString(e.what()));  // what runAction shows
        }
    }
    QString q(const std::filesystem::path& p) const { return QString::fromStdString(p.string()); }

    kit::testing::TempDir dir;
    kit::testing::ScriptedPrompts prompts;
    kit::testing::RecordingLauncher launcher;
    kit::Bytes lev;
    std::unique_ptr<LevelSet> set;
};

}  // namespace

TEST_F(Bd4ExportActionTest, TheFirstExportAsksForTheLevelFileAndRemembersItsFolder) {
    prompts.files.push_back(q(game() / "bd4.lev"));
    run();
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].kind, "open");
    EXPECT_EQ(prompts.asked[0].request.fileName, "bd4.lev");
    EXPECT_EQ(rememberedFolder(), game().string());
    const kit::Bytes written = readLev();
    // Cell (0, 0) holds code 13, which is expected in the file as byte 2.
    EXPECT_EQ(written[kRecord], 2);
    // The player at column 5, row 4 gives 4 * 64 + 5 = 261 = 0x0105, expected with the high byte
    // first.
    EXPECT_EQ(written[kRecord + 2096], 0x01);
    EXPECT_EQ(written[kRecord + 2097], 0x05);
    // Column 50 lies outside the level's width of 40 but inside the 64 columns that get filled.
    EXPECT_EQ(set->cell(3, 50, 0), 6);  // the wall filling in memory
    ASSERT_EQ(launcher.requests.size(), 1u);
    EXPECT_EQ(launcher.requests[0].program, q(game() / "BD4.exe"));
    EXPECT_EQ(launcher.requests[0].folder, q(game()));
    EXPECT_FALSE(launcher.requests[0].wait);

    // The second time nothing is asked.
    prompts.clear();
    set->cell(3, 0, 0) = 4;
    run();
    EXPECT_TRUE(prompts.asked.empty());
    // Code 4 is expected as byte 18, so the change from 2 shows that the second run really wrote.
    EXPECT_EQ(readLev()[kRecord], 18);
    EXPECT_EQ(launcher.requests.size(), 2u);
}

TEST_F(Bd4ExportActionTest, ALevelFileOfAnotherNameIsRememberedWhole) {
    dir.write("games/bd4/levels.lev", lev);
    prompts.files.push_back(q(game() / "levels.lev"));
    run();
    prompts.clear();
    set->cell(3, 0, 0) = 4;
    run();
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_EQ(dir.read("games/bd4/levels.lev")[kRecord], 18);
    // bd4.lev lies in the same folder, so its unchanged bytes show that the File setting goes
    // before the Folder search.
    EXPECT_EQ(readLev(), lev);
    EXPECT_EQ(rememberedFolder(), game().string());
    ASSERT_EQ(launcher.requests.size(), 2u);
    EXPECT_EQ(launcher.requests[1].folder, q(game()));

    // Once that file is gone, bd4.lev of the remembered folder is taken.
    std::filesystem::remove(game() / "levels.lev");
    // Cell (0, 0) still holds code 4, so byte 18 must now turn up in bd4.lev, which the earlier
    // runs left alone.
    run();
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_EQ(readLev()[kRecord], 18);
}

TEST_F(Bd4ExportActionTest, ACancelledDialogChangesNothing) {
    remember(dir / "elsewhere");  // a folder without bd4.lev: asked again, starting there
    const auto before = std::make_unique<LevelSet>(*set);
    // No file is queued, and the scripted dialog answers that as a cancel.
    run();
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].request.startFolder, q(dir / "elsewhere"));
    EXPECT_EQ(*set, *before);
    EXPECT_EQ(readLev(), lev);
    EXPECT_EQ(rememberedFolder(), (dir / "elsewhere").string());
    EXPECT_TRUE(launcher.requests.empty());
    EXPECT_TRUE(prompts.errors().isEmpty());
}

// Both searches need the pass that ignores case: the level file is BD4.LEV where bd4.lev is
// sought, and the program is bd4.exe where BD4.exe is sought.
TEST_F(Bd4ExportActionTest, TheFilesOfACopiedGameAreFoundWhateverTheirCase) {
    std::filesystem::rename(game() / "bd4.lev", game() / "BD4.LEV");
    dir.write("games/bd4/bd4.exe", std::string("game"));
    remember(game());
    run();
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_EQ(dir.read("games/bd4/BD4.LEV")[kRecord], 2);
    ASSERT_EQ(launcher.requests.size(), 1u);
    EXPECT_EQ(launcher.requests[0].program, q(game() / "bd4.exe"));
}

TEST_F(Bd4ExportActionTest, ALaunchFailureIsShownAfterTheFileWasWritten) {
    remember(game());
    launcher.result = QString("File was not found");
    run();
    EXPECT_EQ(readLev()[kRecord], 2);
    // The launch message is the one prompt, because the remembered folder already supplied the
    // level file.
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].kind, "plain");
    EXPECT_EQ(prompts.asked[0].text, "File was not found");
}

TEST_F(Bd4ExportActionTest, ALevelTooLargeGetsTheSizeMessageWithoutAskingForAFile) {
    // Width 65 is one over the limit while height 20 still fits, so it is the rows below the level
    // that get filled before the error.
    set->header(3).setWidth(65);
    run();
    EXPECT_EQ(prompts.errors(), QStringList{"BD4 has a maximum level size of 64x32. "});
    ASSERT_EQ(prompts.asked.size(), 1u);  // only the error
    EXPECT_EQ(set->cell(3, 0, 25), 6);    // rows 20..32 filled all the same
    EXPECT_EQ(readLev(), lev);
    EXPECT_TRUE(launcher.requests.empty());
}

TEST_F(Bd4ExportActionTest, AFileThatIsNoBd4LevelFileIsRefusedAndNotRemembered) {
    // 18 records take 37908 bytes and 19 take 40014, so 40000 is no whole number of records.
    const kit::Bytes graphics(40000, 0x21);  // ends inside record 19
    dir.write("games/bd4/graphics.v6", graphics);
    prompts.files.push_back(q(game() / "graphics.v6"));
    run();
    EXPECT_EQ(prompts.errors(),
              QStringList{q(game() / "graphics.v6") + " is not a BoulderDash 4 level file; nothing was written."});
    EXPECT_EQ(dir.read("games/bd4/graphics.v6"), graphics);
    EXPECT_FALSE(std::filesystem::exists(settings()));
    EXPECT_TRUE(launcher.requests.empty());

    // Asked again, the real level file is taken and remembered.
    prompts.clear();
    prompts.files.push_back(q(game() / "bd4.lev"));
    run();
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join("\n").toStdString();
    EXPECT_EQ(readLev()[kRecord], 2);
    EXPECT_EQ(kit::IniFile::load(settings()).get("BD4", "File"), (game() / "bd4.lev").string());

    // A short but whole file is completed to record 82.
    prompts.clear();
    // 3 * 2106 = 6318 bytes are whole records, so the file is accepted, and the export must
    // lengthen it to 82 * 2106 = 172692 bytes.
    lev = kit::Bytes(3 * 2106, 0x55);
    writeLev();
    run();
    EXPECT_TRUE(prompts.asked.empty());
    ASSERT_EQ(readLev().size(), kRecord + 2106);
    EXPECT_EQ(readLev()[kRecord], 2);
}

TEST_F(Bd4ExportActionTest, ARememberedFileThatIsNoBd4LevelFileIsPassedOverAndTheFileAskedFor) {
    // 80 whole records and 7 bytes over: the name is right but the size is not, so the search
    // result is dropped and the dialog opens.
    const kit::Bytes damaged(2106 * 80 + 7, 0x55);
    dir.write("games/bd4/bd4.lev", damaged);
    remember(game());
    run();
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].kind, "open");
    EXPECT_EQ(prompts.asked[0].request.startFolder, q(game()));
    EXPECT_EQ(readLev(), damaged);
    EXPECT_TRUE(launcher.requests.empty());
}
