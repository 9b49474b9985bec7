#pragma once
#include <QMap>
#include <QString>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace kit {

class Launcher;
class Prompts;

// The user guide in a window of the kit's own: the Markdown file rendered with its pictures,
// so that no browser is needed. Pictures wider than the window are shown at its width. "Open
// in Browser" hands the file to the desktop's viewer and is there only when a viewer is.
class GuideWindow : public QWidget {
    Q_OBJECT
public:
    GuideWindow(const QString& guide, bool browserAvailable, Launcher& launcher, Prompts& prompts,
                QWidget* parent = nullptr);

    QTextBrowser* text() const { return text_; }
    const QString& guide() const { return guide_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitPictures();
    void openInBrowser();

    QString guide_;
    Launcher& launcher_;
    Prompts& prompts_;
    QTextBrowser* text_ = nullptr;
    QMap<QString, int> naturalWidths_;  // of each picture, by its name in the guide
};

// Whether the desktop has a viewer that "Open in Browser" can start (xdg-open).
bool desktopViewerAvailable();

}  // namespace kit
