// The guide window renders the Markdown guide with its pictures, and offers the browser only
// when the desktop has one.
#include "common/ui/guide_window.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

#include "common/testing/scripted_prompts.h"
#include "common/testing/temp_dir.h"

using kit::testing::ScriptedPrompts;
using kit::testing::TempDir;

namespace {

QString qpath(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// A guide of a heading, a table and two pictures, one far wider than any window.
QString writeGuide(TempDir& dir) {
    // The pictures are named without a folder, so they load only if the browser resolves them
    // against the guide's own location.
    dir.write("guide.md", std::string("# The guide\n\nSome **bold** words.\n\n| a | b |\n|---|---|\n| 1 | 2 |\n\n"
                                      "![small](small.png)\n\n![wide](wide.png)\n"));
    // The solid red is searched for in a screenshot later, and 40 pixels fit the view without
    // scaling.
    QImage small(40, 30, QImage::Format_RGB32);
    small.fill(QColor(200, 0, 0));
    small.save(qpath(dir / "small.png"));
    // At 3000 pixels it exceeds each window size used here, so its shown width has to follow the
    // view.
    QImage wide(3000, 100, QImage::Format_RGB32);
    wide.fill(QColor(0, 0, 200));
    wide.save(qpath(dir / "wide.png"));
    return qpath(dir / "guide.md");
}

// The width each picture is shown at, by name.
std::map<QString, double> pictureWidths(QTextDocument* doc) {
    std::map<QString, double> out;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
                // 0 stands for a picture whose format carries no width, which tells an unfitted
                // picture from a fitted one.
                out[f.name()] = f.hasProperty(QTextFormat::ImageWidth) ? f.width() : 0;
            }
    return out;
}

}  // namespace

TEST(GuideWindow, ShowsTheGuideWithItsPicturesFittedToTheWindow) {
    TempDir dir;
    const QString guide = writeGuide(dir);
    ScriptedPrompts prompts;
    kit::testing::RecordingLauncher launcher;
    // The false stands for a desktop without a viewer, which the check on the button near the end
    // relies on.
    kit::GuideWindow window(guide, false, launcher, prompts);
    window.resize(800, 600);
    window.show();
    // Until the window is exposed the view may not have its final size, and the widths below
    // depend on it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), "User Guide");
    // The wide picture must not push up the window's minimum size, or the window would not fit a
    // 1280 x 720 screen.
    EXPECT_LE(window.minimumSizeHint().width(), 1280);
    EXPECT_LE(window.minimumSizeHint().height(), 720);

    QTextBrowser* text = window.findChild<QTextBrowser*>("GuideText");
    ASSERT_TRUE(text);
    const QString plain = text->toPlainText();
    EXPECT_TRUE(plain.startsWith("The guide")) << plain.toStdString();  // the heading, without its '#'
    // The words must be there with their markup gone, which shows that the text was parsed as
    // Markdown and not shown raw.
    EXPECT_TRUE(plain.contains("Some bold words.")) << plain.toStdString();
    EXPECT_FALSE(plain.contains("**"));
    EXPECT_FALSE(plain.contains("|---|"));

    const QImage small = text->document()->resource(QTextDocument::ImageResource, QUrl("small.png")).value<QImage>();
    EXPECT_EQ(small.size(), QSize(40, 30)) << "the picture is read beside the guide";
    const auto widths = pictureWidths(text->document());
    // Stops the test here if a picture is missing, since at() would throw on an absent name.
    ASSERT_EQ(widths.size(), 2u);
    EXPECT_EQ(widths.at("small.png"), 40);
    // 100 is the floor fitPictures puts under the available width, so a larger value shows that
    // the real view was measured.
    EXPECT_GT(widths.at("wide.png"), 100);
    EXPECT_LE(widths.at("wide.png"), text->viewport()->width());

    // The picture is drawn: some pixel of the view has its colour.
    const QImage shot = text->viewport()->grab().toImage();
    // Both loops end at the first red pixel.
    bool red = false;
    for (int y = 0; y < shot.height() && !red; ++y)
        for (int x = 0; x < shot.width() && !red; ++x) red = shot.pixelColor(x, y) == QColor(200, 0, 0);
    EXPECT_TRUE(red);

    // A wider window shows the wide picture wider.
    const double before = widths.at("wide.png");
    // The view gains about 300 pixels while the picture's natural 3000 still exceeds it, so the
    // fitted width has to grow. This fails if fitting starts from the width set earlier instead of
    // the natural one.
    window.resize(1100, 600);
    // Lets pending resize and layout events reach the window before the widths are read again.
    QCoreApplication::processEvents();
    EXPECT_GT(pictureWidths(text->document()).at("wide.png"), before);

    EXPECT_FALSE(window.findChild<QPushButton*>("OpenInBrowser")->isVisible()) << "no browser, no button";
    EXPECT_TRUE(prompts.asked.empty());
}

TEST(GuideWindow, OpenInBrowserStartsTheDesktopsViewerOrSaysWhyNot) {
    TempDir dir;
    const QString guide = writeGuide(dir);
    ScriptedPrompts prompts;
    kit::testing::RecordingLauncher launcher;
    // The launcher and prompts are held by reference, so they are declared before the window and
    // outlive it.
    kit::GuideWindow window(guide, true, launcher, prompts);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* browser = window.findChild<QPushButton*>("OpenInBrowser");
    ASSERT_TRUE(browser->isVisible());
    browser->click();
    // Must hold before the first request is indexed.
    ASSERT_EQ(launcher.requests.size(), 1u);
    EXPECT_EQ(launcher.requests[0].program, "xdg-open");
    EXPECT_EQ(launcher.requests[0].arguments, QStringList{guide});
    EXPECT_FALSE(launcher.requests[0].wait);
    EXPECT_TRUE(prompts.asked.empty());

    // From here the launcher reports a failure, so the same button now has to lead to a warning
    // that carries this reason.
    launcher.result = QString("File was not found");
    browser->click();
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0], "Cannot open the user guide " + guide + " in the browser: File was not found");

    // Closing only hides the window, which lives on the stack and is not deleted on close, so it
    // can still be queried.
    window.findChild<QPushButton*>("GuideClose")->click();
    EXPECT_FALSE(window.isVisible());
}
