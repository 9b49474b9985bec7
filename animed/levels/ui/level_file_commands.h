#pragma once
#include <QObject>
#include <QString>
#include <functional>

class LevelDocument;
class LevelViewArea;
class QFrame;
class QProgressBar;
class QWidget;
namespace kit {
class Prompts;
}

// Whether saving to `chosen` replaces a file other than the document's own `ownFile`.
bool replacesOtherFile(const QString& chosen, const QString& ownFile);
// "levels.map already exists.\nDo you want to replace it?"
QString replaceQuestion(const QString& chosen);

// The level editor's file commands: Open (the open sequence), the hidden "Load Hollin", Save
// and the Boulderoid import. They ask through the prompts, and the document reads and writes.
// Each runs as one user action: an error ends up in an error box.
class LevelFileCommands : public QObject {
    Q_OBJECT
public:
    // `showOpened` shows level 1 of the set just opened (with the size in the status bar, or
    // not). The importers' progress panel lies on the view, hidden until a reader shows it.
    LevelFileCommands(LevelDocument& document, kit::Prompts& prompts, LevelViewArea& viewArea,
                      std::function<void(bool sizeInStatus)> showOpened, QWidget* page);

    // The open sequence; before the view is ready it asks for no file.
    void openLevels();
    // The hidden "Load Hollin" button: reads the Hollin file at its fixed place.
    void loadHollin();
    // The save dialog and the save; true when the set was written.
    bool saveLevels();
    // Boulderoid single-level files into the current level and on.
    void importBoulderoid();
    // True while the window closes after Exit at an unknown caves character.
    bool closingAfterOpen() const { return closeAfterOpen_; }
    // True while a file is read: the set it replaces is shown once the open sequence ends.
    bool opening() const { return opening_; }
    // The importers' progress panel and its gauge (0..100).
    QFrame* progressPanel() const { return progress_; }
    QProgressBar* gauge() const { return gauge_; }

private:
    bool readChosenFile(const QString& chosen);
    bool confirmDiscard();

    LevelDocument& document_;
    kit::Prompts& prompts_;
    LevelViewArea& viewArea_;
    QFrame* progress_ = nullptr;
    QProgressBar* gauge_ = nullptr;
    std::function<void(bool)> showOpened_;
    QWidget* page_;
    bool closeAfterOpen_ = false;
    bool opening_ = false;
};
