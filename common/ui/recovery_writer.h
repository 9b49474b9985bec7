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
// removes the copy.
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
    const RecoveryStore& store() const { return store_; }

private:
    void modifiedChanged(bool modified);
    void copy(QTimer& retry);
    bool busy() const;

    DocumentState& document_;
    std::string program_, kind_;
    Snapshot snapshot_;
    RecoveryStore store_;
    QTimer first_, periodic_;
    std::future<void> pending_;
};

// Opens the copies `program` left behind in processes that ended without a clean close: for
// each kind that has a loader, "PROGRAM did not close properly. Recover the unsaved changes to
// NAME (saved at TIME)?". Recover loads the copy as a modified document for its file (the
// loader's errors are shown) and removes it, Discard removes it, Later keeps it for the next start.
struct RecoveryLoader {
    std::string kind;
    std::function<void(const Bytes& content, const QString& realPath)> load;
};
void offerRecovery(Prompts& prompts, const std::string& program, const std::vector<RecoveryLoader>& loaders,
                   const RecoveryStore& store = RecoveryStore());

}  // namespace kit
