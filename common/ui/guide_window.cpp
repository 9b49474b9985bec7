/*
 * Renders a Markdown guide in a text browser and keeps its pictures no wider than the view.
 * fitPictures runs at the end of construction, on each resize and whenever the browser moves to
 * another source. It works from natural widths cached by picture name, so a picture narrowed for a
 * small window can grow again later. The browser button hands the guide to the launcher and shows
 * a prompt if that fails.
 */
#include "common/ui/guide_window.h"

#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "common/ui/launcher.h"
#include "common/ui/prompts.h"

namespace kit {

bool desktopViewerAvailable() { return !QStandardPaths::findExecutable("xdg-open").isEmpty(); }

GuideWindow::GuideWindow(const QString& guide, bool browserAvailable, Launcher& launcher, Prompts& prompts,
                         QWidget* parent)
    : QWidget(parent, Qt::Window), guide_(guide), launcher_(launcher), prompts_(prompts) {
    setObjectName("GuideWindow");
    setWindowTitle("User Guide");

    text_ = new QTextBrowser;
    text_->setObjectName("GuideText");
    text_->setOpenExternalLinks(true);  // web links go to the desktop; links within the guide stay here
    text_->setSource(QUrl::fromLocalFile(guide), QTextDocument::MarkdownResource);

    auto* back = new QPushButton("&Back");
    back->setObjectName("GuideBack");
    // Nothing has been visited yet; backwardAvailable switches the button from here on.
    back->setEnabled(false);
    connect(text_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(back, &QPushButton::clicked, text_, &QTextBrowser::backward);
    auto* browser = new QPushButton("Open in &Browser");
    browser->setObjectName("OpenInBrowser");
    browser->setVisible(browserAvailable);
    connect(browser, &QPushButton::clicked, this, &GuideWindow::openInBrowser);
    auto* close = new QPushButton("&Close");
    close->setObjectName("GuideClose");
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(browser);
    buttons->addStretch();
    buttons->addWidget(close);
    // The browser and buttons were made without a parent; the layouts give them to this window,
    // which then deletes them.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addLayout(buttons);

    // The first source was set before this connection exists, so the constructor calls fitPictures
    // itself at its end.
    connect(text_, &QTextBrowser::sourceChanged, this, [this] {
        // Picture names may be relative to their page, so the same name on another page can mean a
        // different picture.
        naturalWidths_.clear();
        fitPictures();
    });
    resize(900, 680);
    fitPictures();
}

void GuideWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitPictures();
}

// Each picture at its own width, or at the width of the text when it is wider.
void GuideWindow::fitPictures() {
    QTextDocument* doc = text_->document();
    // The view's width less the document margin on both sides and 8 spare pixels: 800 with a
    // margin of 4 leaves 784. The floor of 100 keeps a very narrow view from giving a zero or
    // negative width.
    const int room = std::max(100, text_->viewport()->width() - 2 * static_cast<int>(doc->documentMargin()) - 8);
    struct Picture {
        int position, length;
        QTextImageFormat format;
    };
    std::vector<Picture> changes;  // collected first: a change of format splits the fragments
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat()) continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            // The natural width is read from the picture itself, not from the format, which holds
            // the fitted width after the first pass.
            if (!naturalWidths_.contains(format.name())) {
                const QVariant picture = doc->resource(QTextDocument::ImageResource, QUrl(format.name()));
                naturalWidths_[format.name()] = picture.value<QImage>().width();
            }
            const int natural = naturalWidths_[format.name()];
            const int width = std::min(natural, room);
            // Width 0 means the picture could not be loaded, and its format is left alone. A width
            // that already fits is skipped too, so a resize that changes nothing does not edit the
            // document. With room for 784, a picture 3000 wide gets 784 and one 40 wide gets 40.
            if (width <= 0 || (format.hasProperty(QTextFormat::ImageWidth) && qRound(format.width()) == width))
                continue;
            format.setWidth(width);
            changes.push_back({fragment.position(), fragment.length(), format});
        }
    }
    // Changing a format adds and removes no characters, so the collected positions stay valid
    // throughout the loop.
    for (const Picture& p : changes) {
        QTextCursor cursor(doc);
        cursor.setPosition(p.position);
        cursor.setPosition(p.position + p.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(p.format);
    }
}

void GuideWindow::openInBrowser() {
    // The viewer is not waited for, so only a failure to start it is reported.
    if (const auto failure = launcher_.start({"xdg-open", {guide_}, {}, false}))
        prompts_.warning("Cannot open the user guide " + guide_ + " in the browser: " + *failure);
}

}  // namespace kit
