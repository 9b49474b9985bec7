#pragma once
#include <QObject>
#include <QTimer>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "common/core/bytes.h"
#include "common/core/recovery_store.h"

namespace kit {

class DocumentState;
class Prompts;

// Keeps a recovery copy of one document while it is modified: within a second of the first
// change after a save or load, then every 30 seconds. The window's thread only takes a copy
// of the document; encoding and writing it run in the background. A save, a load or a close
// removes the copy. A copy that cannot be written is told once (see reportTo).
class RecoveryWriter : public QObject {
    Q_OBJECT
public:
    // Taken on the window's thread: a copy of the document as it is now, as the work that
    // encodes it in the document's own file format (run in the background).
    using Snapshot = std::function<std::function<Bytes()>()>;

    static constexpr int kFirstCopyMs = 1000;
    static constexpr int kIntervalMs = 30000;

    RecoveryWriter(DocumentState& document, std::string program, std::string kind, Snapshot snapshot,
                   RecoveryStore store = RecoveryStore(), QObject* parent = nullptr);
    ~RecoveryWriter() override;

    // The document's changes are given up (a close, Discard): its copy goes.
    void discard();
    // Writes a copy now and waits for it (tests, benchmarks).
    void writeNow();
    // Where a copy that cannot be written (a read-only or full recovery folder) is told:
    // "Unsaved changes to NAME cannot be kept for recovery: REASON." as a warning and in the
    // status bar of the window the writer belongs to, once, until a copy is written again.
    void reportTo(Prompts& prompts) { prompts_ = &prompts; }
    const RecoveryStore& store() const { return store_; }

private:
    void modifiedChanged(bool modified);
    void copy(QTimer& retry);
    bool busy() const;
    // Takes the result of a finished copy, and tells of a failure.
    void collect(bool report);

    DocumentState& document_;
    std::string program_, kind_;
    Snapshot snapshot_;
    RecoveryStore store_;
    QTimer first_, periodic_;
    std::future<std::string> pending_;  // what kept the copy from being written; empty if nothing
    unsigned copies_ = 0;               // copies started, so that a finished one knows it is the latest
    Prompts* prompts_ = nullptr;
    bool reported_ = false;
};

// Opens the copies `program` left behind in processes that ended without a clean close: for
// each kind that has a loader, "PROGRAM did not close properly. Recover the unsaved changes to
// NAME (saved at TIME)?". Recover loads the copy as a modified document for its file and
// keeps the copy as this process's own (the document's writer replaces it), Discard removes
// it, Later keeps it for the next start. A copy that would replace
// changes its document holds (a copy of the same kind recovered before it) first asks "Save
// changes to NAME before recovering another copy?"; Cancel keeps it for the next start. A copy
// that cannot be read says so, "The recovered copy of NAME (saved at TIME) cannot be read:
// REASON.", offering Discard and Later. A record that cannot be read is told once and removed
// with its copy. A copy that cannot be removed is not offered again.
struct RecoveryLoader {
    std::string kind;
    std::function<void(const Bytes& content, const QString& realPath)> load;
    // The document a copy of the kind goes into, and its Save (true when saved). Without
    // them, only the first copy of the kind is offered at a start.
    std::function<const DocumentState*()> document = {};
    std::function<bool()> save = {};
};
void offerRecovery(Prompts& prompts, const std::string& program, const std::vector<RecoveryLoader>& loaders,
                   const RecoveryStore& store = RecoveryStore());

}  // namespace kit
