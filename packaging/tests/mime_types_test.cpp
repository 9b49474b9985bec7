// The shared-mime-info types as a file manager sees them: the database is built from our XML
// with update-mime-database in a scratch data folder, then asked through Qt's reader of it.
#include <gtest/gtest.h>
#include <QMimeDatabase>
#include <QProcess>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/testing/temp_dir.h"

namespace fs = std::filesystem;

TEST(MimeTypes, KitFilesAreKnownByNameAndContent) {
    kit::testing::TempDir data;
    fs::create_directories(data / "mime/packages");
    fs::copy_file(KIT_MIME_XML, data / "mime/packages/tilekit.xml");
    ASSERT_EQ(QProcess::execute("update-mime-database", {QString::fromStdString((data / "mime").string())}), 0);
    // Only the scratch database: the system's own types must not decide the result.
    setenv("XDG_DATA_DIRS", data.path().c_str(), 1);
    setenv("XDG_DATA_HOME", (data / "none").c_str(), 1);

    const fs::path demo = KIT_DEMO_DIR;
    fs::copy_file(demo / "Emerald.iml", data / "Library.iml");
    fs::copy_file(demo / "Emerald.iml", data / "library-without-extension");
    fs::copy_file(demo / "Emerald.bam", data / "Anim.bam");
    fs::copy_file(demo / "levels.map", data / "levels.map");
    fs::copy_file(demo / "levels.map", data / "levels");
    data.write("other.map", std::string("a Boulderoid or any other map, not ours"));

    struct Case {
        const char* file;
        const char* type;
    };
    QMimeDatabase db;
    for (const Case& c :
         {Case{"Library.iml", "application/x-tilekit-image-library"},
          Case{"library-without-extension", "application/x-tilekit-image-library"},
          Case{"Anim.bam", "application/x-tilekit-animation-map"},
          Case{"levels.map", "application/x-tilekit-level-map"}, Case{"levels", "application/x-tilekit-level-map"}}) {
        EXPECT_EQ(db.mimeTypeForFile(QString::fromStdString((data / c.file).string())).name().toStdString(), c.type)
            << c.file;
    }
    EXPECT_NE(db.mimeTypeForFile(QString::fromStdString((data / "other.map").string())).name().toStdString(),
              "application/x-tilekit-level-map");
}
