#pragma once
#include <QObject>
#include <QString>
#include <functional>

class QUndoStack;

namespace kit {

class Prompts;

// The modified state of one document (an animation map, a level set, an image library, a
// sprite sheet): modified while its undo stack is away from its clean index or a change the
// stack does not hold was made; clean again after a save or a load.
class DocumentState : public QObject {
    Q_OBJECT
public:
    explicit DocumentState(QUndoStack* stack, QObject* parent = nullptr);

    bool isModified() const { return modified_; }
    // A change the undo stack holds no step for.
    void markChanged();
    // The document now matches its file (saved, loaded, or new): the stack's present index
    // becomes its clean index.
    void markClean();

    // The file the document was read from or saved to; empty for a document not yet saved.
    void setFileName(const QString& fileName);
    const QString& fileName() const { return fileName_; }
    // The file's name without its folder, "Untitled" without a file.
    QString displayName() const;

signals:
    void modifiedChanged(bool modified);
    void fileNameChanged(const QString& fileName);

private:
    void update();

    QUndoStack* stack_;
    QString fileName_;
    bool outside_ = false;
    bool modified_ = false;
};

// Why a document would be thrown away.
enum class Discarding { Closing, Opening, Recovering };

// Before a modified document is closed or replaced: "Save changes to NAME before closing?"
// (or "... before opening another file?", "... before recovering another copy?") with Save,
// Discard and Cancel. Save runs `save`,
// which returns whether the document was saved. True when the caller may go on: the document
// was not modified, was saved, or its changes were discarded.
bool confirmDiscard(Prompts& prompts, const DocumentState& document, Discarding why, const std::function<bool()>& save);

}  // namespace kit
