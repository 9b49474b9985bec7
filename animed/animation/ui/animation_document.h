#pragma once
#include <QImage>
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "animed/animation/core/animation_map.h"
#include "animed/animation/core/frame_commands.h"
#include "animed/animation/ui/header_texts.h"
#include "animed/animation/ui/object_strip.h"
#include "common/core/bytes.h"
#include "common/core/recovery_store.h"

class QUndoStack;
class TDGCImageLib;
namespace kit {
class DocumentState;
class RecoveryWriter;
}

namespace anim {

// The animation map being edited, with the image library it is drawn from: the records and
// the header texts, the steps (at most 1,000), the modified state and file names, the
// record shown and the object strip the level editor draws from. Every edit is a step on
// undoStack() that makes its change in redo(); the signals say what changed, and the page
// shows it.
//
// The file operations throw kit::Error; a failure leaves the document as it was, except
// before the first library (start-up), when a library that loads is kept even when its map
// fails.
class AnimationDocument : public QObject {
    Q_OBJECT
public:
    explicit AnimationDocument(TDGCImageLib& library, QObject* parent = nullptr);
    ~AnimationDocument() override;

    // --- the model ---
    // A caller that changes the map directly records no step and sends no signal.
    AnimationMap& map() { return map_; }
    const AnimationMap& map() const { return map_; }
    TDGCImageLib& library() const { return library_; }
    QUndoStack* undoStack() const { return undoStack_; }
    kit::DocumentState& state() const { return *state_; }
    const QString& libraryFileName() const { return libraryFileName_; }
    const QString& mapFileName() const { return mapFileName_; }
    int lastObjectCode() const { return lastObjectCode_; }
    int tileSize() const { return tileSize_; }
    void setTileSize(int size) { tileSize_ = size; }
    // The library's image count as of its last load (0 when that load failed).
    int imageCount() const { return imageCount_; }

    // --- the record shown ---
    int currentObject() const { return currentObject_; }
    const ObjectAnimation& record() const { return map_.records[static_cast<std::size_t>(currentObject_)]; }
    // Records 0 .. kRecordCount - 1; a number outside is held at the nearest end.
    void goToObject(int object);
    void stepObject(int step) { goToObject(currentObject_ + step); }

    // --- the header texts, as the description panel shows them ---
    const QString& headerText(PanelField field) const { return headerTexts_[static_cast<std::size_t>(field)]; }
    // The panel's own reading of the texts it was given (a text field may write a line break
    // or a space its own way); Save writes what the panel shows. Records no step.
    void takeHeaderTexts(const std::array<QString, 3>& texts) { headerTexts_ = texts; }

    // --- edits, each one step ---
    // One value of the record shown, as a control stores it. Changes of one field in one
    // typing session merge into one step; a drop on a slot is a step of its own.
    void editRecordValue(RecordField field, int index, std::int32_t value);
    void dropImage(int slot, int image);
    // The tool bar's bulk commands on the record shown. Insert says whether it reached the
    // library's last image.
    bool insertFrames();
    void deleteFrames();
    void adjustFrames();
    void fillFrames();
    void editHeaderText(PanelField field, const QString& text);
    // Changes of one field merge into one step until the typing session ends: the focus
    // moves, Enter is pressed, a slider is let go, or a step is undone or redone.
    int typingSession() const { return typingSession_; }
    void endTypingSession() { ++typingSession_; }

    // --- what the steps do; a change on a record other than the one shown shows that record,
    // so that the user sees what was undone ---
    void setRecordValue(int object, RecordField field, int index, std::int32_t value);
    void setSlots(int object, const std::vector<SlotChange>& changes, bool after);
    void setHeaderText(PanelField field, const QString& text);

    // --- files ---
    // The start-up's Setup: the default file names and tile size, then readLibrary(). The
    // "Open" button runs it without the level editor's initialisations (which would throw
    // away every level's size).
    void setUp(bool withLevelInitialisations = true);
    // Reads the library and its animation map; with a library in use, both are read before
    // anything changes.
    void readLibrary(bool tileSizeFromLibrary = false);
    // Load Image Library: the library's folder becomes the current one and its map is read
    // with it; a library that cannot be read changes no name.
    void openLibrary(const QString& path);
    void save();
    // Every record empty, the header cleared.
    void newMap();
    // A map left by a program that ended without closing becomes the map, modified, for the
    // file `realPath`.
    void recover(const kit::Bytes& content, const QString& realPath);
    // The map as Save would write it, from a copy taken now; the encoding may run elsewhere.
    std::function<kit::Bytes()> snapshot() const;
    // From now on a copy is kept while the map is modified.
    kit::RecoveryWriter& keepRecoveryCopies(kit::RecoveryStore store = kit::RecoveryStore());
    kit::RecoveryWriter* recoveryWriter() const { return recoveryWriter_; }

    // The strip of editor images. It is drawn when first asked for, and from then on each
    // time it is rebuilt: only the Level Editor shows it, and as delivered that page is not
    // made at start. Reassigned, never moved, so a holder of the reference sees each rebuild.
    const QImage& objectStrip() const;

signals:
    // setUp() begins; the level editor runs its start-up initialisations when asked to.
    void settingUp(bool withLevelInitialisations);
    // A load, New or recovery replaced every record and the header; record 1 is shown.
    void mapReplaced();
    // After mapReplaced(): the object palette lists codes 0..254 again.
    void objectsReset();
    // The object strip was rebuilt (a load, New, a recovery).
    void objectStripChanged();
    // A library was read (or failed, leaving the container empty): the images drawn change.
    void libraryChanged();
    // Load Image Library has read a library and its map.
    void libraryOpened();
    void currentObjectChanged(int object);
    void recordValueChanged(int object, anim::RecordField field, int index);
    void slotsChanged(int object, const std::vector<int>& touched);
    void headerTextChanged(anim::PanelField field);
    void fileNameChanged(const QString& fileName);

private:
    void replaceMap(AnimationMap map);
    void takeLibraryCount();
    void setHeaderTextsFrom(const AnimationMapHeader& header);
    void writeHeader(AnimationMapHeader& header) const;
    void setFileName(const QString& fileName);
    void applyBulkEdit(const QString& text, const Slots& after);
    ObjectAnimation& currentRecord() { return map_.records[static_cast<std::size_t>(currentObject_)]; }

    TDGCImageLib& library_;
    QUndoStack* undoStack_ = nullptr;
    kit::DocumentState* state_ = nullptr;
    kit::RecoveryWriter* recoveryWriter_ = nullptr;
    AnimationMap map_;
    std::array<QString, 3> headerTexts_{QString(), QStringLiteral("0"), QString()};
    QString libraryFileName_ = QStringLiteral("Emerald.iml");
    QString mapFileName_ = QStringLiteral("Emerald.bam");
    int lastObjectCode_ = kLastObjectCode;
    int tileSize_ = 16;
    int currentObject_ = 1;
    int imageCount_ = 0;
    int typingSession_ = 0;

    mutable QImage objectStrip_;
    mutable bool stripInUse_ = false;  // someone holds the strip: rebuilds are drawn at once
    mutable bool stripStale_ = false;  // a rebuild is owed to the first reader, from:
    struct StripSource {
        EditorImages editorImages{};
        int lastObjectCode = 0;
        int tileSize = 0;
    } stripSource_;
};

}  // namespace anim
