/*
 * Holds the animation map being edited, its library and header texts, and turns edits into undo
 * steps. An edit method compares the wanted value with the held one and pushes a command, whose
 * redo() comes back through setRecordValue, setSlots or setHeaderText to store it and emit the
 * signal. Loading, recovering and starting a new map bypass the stack: they clear it, end the
 * typing session and hand a complete map to replaceMap. Header texts live apart from map_ and are
 * put into a header when a file or snapshot is made.
 */
#include "animed/animation/ui/animation_document.h"

#include <QDir>
#include <QFileInfo>
#include <QUndoStack>
#include <algorithm>
#include <memory>
#include <utility>

#include "animed/animation/ui/animation_commands.h"
#include "animed/library/ui/drawable_library.h"
#include "common/core/file_io.h"
#include "common/ui/document_state.h"
#include "common/ui/recovery_writer.h"

namespace anim {

AnimationDocument::AnimationDocument(TDGCImageLib& library, QObject* parent) : QObject(parent), library_(library) {
    setObjectName("AnimationDocument");
    undoStack_ = new QUndoStack(this);
    undoStack_->setObjectName("AnimationUndoStack");
    // Must be set while the stack is empty, as QUndoStack requires. Past 1000 steps the oldest are
    // dropped.
    undoStack_->setUndoLimit(1000);
    state_ = new kit::DocumentState(undoStack_, this);
}

AnimationDocument::~AnimationDocument() = default;

// Emits even when the object is already the current one, so a caller can rely on the signal.
void AnimationDocument::goToObject(int object) {
    currentObject_ = std::clamp(object, 0, kRecordCount - 1);
    emit currentObjectChanged(currentObject_);
}

// ---------------------------------------------------------------- edits

void AnimationDocument::editRecordValue(RecordField field, int index, std::int32_t value) {
    // The value is tried on a copy and read back, so the comparison sees what the record would
    // really hold. A link of 0 set to 256 is stored as 0, and no step is pushed.
    ObjectAnimation changed = record();
    const std::int32_t before = recordValue(changed, field, index);
    anim::setRecordValue(changed, field, index, value);
    const std::int32_t after = recordValue(changed, field, index);
    if (after != before)
        undoStack_->push(new SetRecordValueCommand(*this, currentObject_, field, index, before, after, typingSession_));
}

// Session -1 keeps a drop from merging with a neighbouring step. The slot must be 0 to 65, as the
// subscript is not checked.
void AnimationDocument::dropImage(int slot, int image) {
    const std::int32_t before = record().imageSlots[static_cast<std::size_t>(slot)];
    if (image != before)
        undoStack_->push(new SetRecordValueCommand(*this, currentObject_, RecordField::Slot, slot, before, image, -1));
}

void AnimationDocument::applyBulkEdit(const QString& text, const Slots& after) {
    auto changes = changedSlots(record().imageSlots, after);
    // A command that changes no slot leaves no empty step on the stack.
    if (!changes.empty()) undoStack_->push(new FrameCommand(*this, text, currentObject_, std::move(changes)));
}

bool AnimationDocument::insertFrames() {
    const auto r = anim::insertFrames(record().imageSlots, imageCount_);
    applyBulkEdit("Insert", r.values);
    // Reported even if nothing was pushed, as when the slots from 1 on are already at the last
    // image.
    return r.lastImageReached;
}

void AnimationDocument::deleteFrames() { applyBulkEdit("Delete", anim::deleteFrames(record().imageSlots)); }

void AnimationDocument::adjustFrames() {
    applyBulkEdit("Adjust", anim::adjustFrames(record().imageSlots, imageCount_));
}

void AnimationDocument::fillFrames() { applyBulkEdit("Fill", anim::fillFrames(record().imageSlots)); }

void AnimationDocument::editHeaderText(PanelField field, const QString& text) {
    const QString& before = headerText(field);
    if (text == before) return;
    // The constructor copies the old text before push runs redo(), which overwrites the field.
    undoStack_->push(new EditDescriptionCommand(*this, field, before, text, typingSession_));
}

// Stores without making a step, as the commands call it from undo() and redo(); user edits go
// through editRecordValue. When the step belongs to another object, that one becomes current, and
// currentObjectChanged takes the place of recordValueChanged.
void AnimationDocument::setRecordValue(int object, RecordField field, int index, std::int32_t value) {
    anim::setRecordValue(map_.records.at(static_cast<std::size_t>(object)), field, index, value);
    if (object != currentObject_) return goToObject(object);
    emit recordValueChanged(object, field, index);
}

// after chooses the direction: true stores the values of a redo, false those of an undo. The slots
// are all written before any signal goes out, so listeners see the finished record.
void AnimationDocument::setSlots(int object, const std::vector<SlotChange>& changes, bool after) {
    auto& rec = map_.records.at(static_cast<std::size_t>(object));
    std::vector<int> touched;
    for (const auto& c : changes) {
        rec.imageSlots.at(static_cast<std::size_t>(c.slot)) = after ? c.after : c.before;
        touched.push_back(c.slot);
    }
    if (object != currentObject_) return goToObject(object);
    emit slotsChanged(object, touched);
}

void AnimationDocument::setHeaderText(PanelField field, const QString& text) {
    headerTexts_[static_cast<std::size_t>(field)] = text;
    emit headerTextChanged(field);
}

// ---------------------------------------------------------------- files

void AnimationDocument::setFileName(const QString& fileName) {
    state_->setFileName(fileName);
    emit fileNameChanged(fileName);
}

void AnimationDocument::setHeaderTextsFrom(const AnimationMapHeader& header) {
    // The order must match the numbering of PanelField, by which setHeaderText picks its entry. No
    // headerTextChanged is sent here; callers go on to replaceMap, which emits mapReplaced.
    headerTexts_ = {textFromBytes(header.author), QString::number(header.version), descriptionText(header)};
}

void AnimationDocument::writeHeader(AnimationMapHeader& header) const {
    // toInt() gives 0 for a version text that is not a number.
    headerFromTexts(header, headerText(PanelField::Author), headerText(PanelField::Version).toInt(),
                    headerText(PanelField::Description));
    header.storedLastObjectCode = static_cast<std::uint16_t>(lastObjectCode_);
}

void AnimationDocument::setUp(bool withLevelInitialisations) {
    emit settingUp(withLevelInitialisations);
    libraryFileName_ = "Emerald.iml";
    mapFileName_ = "Emerald.bam";
    tileSize_ = 16;
    lastObjectCode_ = kLastObjectCode;
    readLibrary();
}

void AnimationDocument::takeLibraryCount() {
    // Taken even when the load failed: the container is empty then, and the bulk
    // commands must not go on counting the images of the previous library.
    imageCount_ = library_.Count();
    emit libraryChanged();
}

// Loads library and map together, and throws if either fails. With a library already in use, a
// failure leaves library, map and undo steps as they were. With none in use, a failed library load
// takes over the empty container, and a failed map load still takes the new library beside the old
// map. The names to read must be set beforehand.
void AnimationDocument::readLibrary(bool tileSizeFromLibrary) {
    const bool inUse = !library_.FileName().empty();
    auto fresh = std::make_unique<TDGCImageLib>();
    try {
        fresh->LoadFromFile(libraryFileName_.toStdString());
    } catch (...) {
        if (!inUse) {
            library_ = *fresh;  // empty
            takeLibraryCount();
        }
        throw;
    }
    const auto useLibrary = [&] {
        library_ = *fresh;
        // The steps recorded before no longer fit what the document holds.
        const bool wasModified = state_->isModified();
        // clear() also returns a QUndoStack to its clean state, so the modified mark is read
        // before it and set again after. This matters when the map file fails and the old map
        // stays.
        undoStack_->clear();
        if (wasModified) state_->markChanged();
        endTypingSession();
        takeLibraryCount();
        if (tileSizeFromLibrary) tileSize_ = library_.TileWidth();
    };

    const std::string mapName = mapFileName_.toStdString();
    // Into a copy, which becomes the map only once the whole file was read.
    AnimationMap read = map_;
    try {
        const kit::Bytes data = kit::readFile(mapName);
        kit::ByteReader reader(data, mapName);
        read.header = readBamHeader(reader);
        // A stored code of 100 still reads records 0 to 240. As read began as a copy of the map,
        // 241 to 255 then keep their former values.
        readBamRecords(reader, read, recordsToRead(lastObjectCode_, read.header.storedLastObjectCode));
    } catch (...) {
        if (!inUse) useLibrary();
        throw;
    }
    useLibrary();
    setHeaderTextsFrom(read.header);
    setFileName(mapFileName_);
    state_->markClean();
    // Reset after the load above has used the old limit, and before replaceMap copies it for the
    // strip.
    lastObjectCode_ = kLastObjectCode;
    replaceMap(std::move(read));
}

// Takes over a finished map and makes object 1 current. Callers set header texts, tile size and
// last object code first, as listeners and the strip use them. objectStripChanged comes last, when
// the new strip source is in place.
void AnimationDocument::replaceMap(AnimationMap map) {
    map_ = std::move(map);
    currentObject_ = 1;
    emit mapReplaced();
    emit objectsReset();
    // The strip as the map, the library and the tile size are now, drawn now or for its first
    // reader (the library changes only with a load, which rebuilds the strip again).
    stripSource_ = {editorImages(map_), lastObjectCode_, tileSize_};
    stripStale_ = true;
    // Before anyone has asked for the strip, building it is put off until the first call of
    // objectStrip().
    if (stripInUse_) objectStrip();
    emit objectStripChanged();
}

// Builds the strip on demand and marks it as in use, so that replaceMap rebuilds it at once from
// then on. The reference is to a member that a later rebuild overwrites; keep a copy to hold on to
// the image.
const QImage& AnimationDocument::objectStrip() const {
    if (stripStale_) {
        objectStrip_ =
            buildObjectStrip(library_, stripSource_.editorImages, stripSource_.lastObjectCode, stripSource_.tileSize);
        stripStale_ = false;
    }
    stripInUse_ = true;
    return objectStrip_;
}

void AnimationDocument::openLibrary(const QString& path) {
    const QFileInfo file(path);
    // The folder chosen becomes the current one; the file names stay bare. A library that
    // cannot be read changes none of them.
    const bool inUse = !library_.FileName().empty();
    const QString folderBefore = QDir::currentPath(), libraryBefore = libraryFileName_, mapBefore = mapFileName_;
    // Must come before readLibrary, which opens the bare names relative to the current folder.
    QDir::setCurrent(file.absolutePath());
    libraryFileName_ = file.fileName();
    // Swaps the last four characters: Tiles.iml gives Tiles.bam. The max matters for names under
    // four characters, as left() returns the whole string for a negative length.
    mapFileName_ = libraryFileName_.left(std::max<qsizetype>(0, libraryFileName_.size() - 4)) + ".bam";
    try {
        readLibrary(true);
    } catch (...) {
        // Without a library in use before, the new folder and names stay, since readLibrary may
        // have taken the new library despite the error.
        if (inUse) {
            QDir::setCurrent(folderBefore);
            libraryFileName_ = libraryBefore;
            mapFileName_ = mapBefore;
        }
        throw;
    }
    emit libraryOpened();
}

// If the write throws, the document is not marked clean and the changes still count as unsaved.
void AnimationDocument::save() {
    writeHeader(map_.header);
    kit::saveFileAtomic(mapFileName_.toStdString(), writeBam(map_, lastObjectCode_));
    setFileName(mapFileName_);
    state_->markClean();
}

// The map is copied now and encoded when the function is called, so later edits do not show in it.
// The function holds no reference to the document, and its copies share one map.
std::function<kit::Bytes()> AnimationDocument::snapshot() const {
    auto copy = std::make_shared<AnimationMap>(map_);
    writeHeader(copy->header);
    const int last = lastObjectCode_;
    return [copy, last] { return writeBam(*copy, last); };
}

kit::RecoveryWriter& AnimationDocument::keepRecoveryCopies(kit::RecoveryStore store) {
    // The writer is made once; a later call returns the same one and does not use its store
    // argument.
    if (!recoveryWriter_)
        recoveryWriter_ = new kit::RecoveryWriter(
            *state_, "animed", "animation", [this] { return snapshot(); }, std::move(store), this);
    return *recoveryWriter_;
}

void AnimationDocument::recover(const kit::Bytes& content, const QString& realPath) {
    const std::string name = realPath.toStdString();
    kit::ByteReader reader(content, name);
    // Content that cannot be read throws before the document is touched.
    AnimationMap read = map_;
    read.header = readBamHeader(reader);
    readBamRecords(reader, read, recordsToRead(lastObjectCode_, read.header.storedLastObjectCode));
    undoStack_->clear();
    endTypingSession();
    setHeaderTextsFrom(read.header);
    if (!realPath.isEmpty()) mapFileName_ = realPath;
    setFileName(realPath);
    // Set after clear(), which would leave the document clean although the recovered content has
    // not been saved.
    state_->markChanged();
    replaceMap(std::move(read));
}

void AnimationDocument::newMap() {
    undoStack_->clear();
    endTypingSession();
    // Starts from the held map, so the reserved header bytes and any records above lastObjectCode_
    // carry over. The file names and the library stay as well.
    AnimationMap fresh = map_;
    auto& h = fresh.header;
    h.storedLastObjectCode = static_cast<std::uint16_t>(lastObjectCode_);
    h.author.clear();
    h.version = 0;
    for (auto& line : h.description) line.clear();
    headerTexts_ = {QString(), QStringLiteral("0"), QString()};
    for (int c = 0; c <= lastObjectCode_; ++c) fresh.records[static_cast<std::size_t>(c)] = ObjectAnimation{};
    state_->markClean();
    replaceMap(std::move(fresh));
}

}  // namespace anim
