/*
 * Timers on the window's thread decide when a copy is due; the snapshot is taken there too, and
 * one background task at a time encodes and stores it. The future of that task is the only link
 * between the two threads, so each step that writes or removes a copy first checks or waits for
 * it. After a process ends without removing its copy, a later start finds it through the store and
 * offers it to the user.
 */
#include "common/ui/recovery_writer.h"

#include <unistd.h>
#include <QDateTime>
#include <QFileInfo>

#include <chrono>

#include "common/core/file_io.h"
#include "common/ui/document_state.h"
#include "common/ui/prompts.h"
#include "common/ui/run_action.h"

namespace kit {

RecoveryWriter::RecoveryWriter(DocumentState& document, std::string program, std::string kind, Snapshot snapshot,
                               RecoveryStore store, QObject* parent)
    : QObject(parent),
      document_(document),
      program_(std::move(program)),
      kind_(std::move(kind)),
      snapshot_(std::move(snapshot)),
      store_(std::move(store)) {
    first_.setSingleShot(true);
    first_.setInterval(kFirstCopyMs);
    periodic_.setInterval(kIntervalMs);
    connect(&first_, &QTimer::timeout, this, [this] { copy(first_); });
    connect(&periodic_, &QTimer::timeout, this, [this] { copy(first_); });
    connect(&document_, &DocumentState::modifiedChanged, this, [this](bool m) { modifiedChanged(m); });
    // A document modified before this object existed sends no signal for that change, so the
    // timers are started here.
    if (document_.isModified()) modifiedChanged(true);
}

RecoveryWriter::~RecoveryWriter() {
    if (pending_.valid()) pending_.wait();
}

// A future that never got a task is not valid and must not be waited on, hence the first test. The
// zero timeout only polls.
bool RecoveryWriter::busy() const {
    return pending_.valid() && pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void RecoveryWriter::modifiedChanged(bool modified) {
    if (modified) {
        first_.start();
        periodic_.start();
    } else {
        discard();
    }
}

void RecoveryWriter::copy(QTimer& retry) {
    if (!document_.isModified()) return;
    // A copy still being written: this one follows shortly after.
    if (busy()) {
        // With first_ as the retry timer, the next attempt comes 1000 ms later instead of at the
        // next 30-second tick.
        retry.start();
        return;
    }
    std::function<Bytes()> encode = snapshot_();
    // The absolute path still names the file when a later process runs in another working
    // directory. An empty path marks a document without a file.
    const QString file =
        document_.fileName().isEmpty() ? QString() : QFileInfo(document_.fileName()).absoluteFilePath();
    RecoveryRecord record{program_, kind_, file.toStdString(), QDateTime::currentSecsSinceEpoch(),
                          static_cast<std::int64_t>(::getpid())};
    const RecoveryStore store = store_;
    // The task owns copies of all it uses and never touches this object or the live document, so
    // editing can go on meanwhile.
    pending_ = std::async(std::launch::async, [encode = std::move(encode), record, store] {
        try {
            store.write(record, encode());
        } catch (const std::exception&) {
            // A copy that cannot be written is tried again at the next interval.
        }
    });
}

void RecoveryWriter::discard() {
    first_.stop();
    periodic_.stop();
    // Waiting before the removal matters: a write that finished later would bring the copy back.
    if (pending_.valid()) pending_.wait();
    store_.remove(program_, kind_, static_cast<std::int64_t>(::getpid()));
}

void RecoveryWriter::writeNow() {
    if (pending_.valid()) pending_.wait();
    copy(first_);
    // The copy just started makes a pending first copy needless; the periodic timer keeps running.
    first_.stop();
    if (pending_.valid()) pending_.wait();
}

void offerRecovery(Prompts& prompts, const std::string& program, const std::vector<RecoveryLoader>& loaders,
                   const RecoveryStore& store) {
    for (const RecoveryEntry& entry : store.leftBehind(program)) {
        const RecoveryLoader* loader = nullptr;
        for (const RecoveryLoader& l : loaders)
            if (l.kind == entry.record.kind) loader = &l;
        // A copy of a kind without a loader stays in the store and no question is asked.
        if (!loader) continue;
        const QString path = QString::fromStdString(entry.record.realPath);
        const QString name = path.isEmpty() ? QString("Untitled") : QFileInfo(path).fileName();
        const QString time = QDateTime::fromSecsSinceEpoch(entry.record.savedAt).toString("yyyy-MM-dd HH:mm:ss");
        const QString text = QString("%1 did not close properly. Recover the unsaved changes to %2 (saved at %3)?")
                                 .arg(QString::fromStdString(program), name, time);
        switch (prompts.askRecover(text)) {
            case RecoverChoice::Recover:
                // The copy is removed only after the load succeeded, so a failed load can be
                // offered again.
                if (runAction(prompts, [&] { loader->load(readFile(entry.data), path); })) RecoveryStore::remove(entry);
                break;
            case RecoverChoice::Discard: RecoveryStore::remove(entry); break;
            case RecoverChoice::Later: break;
        }
    }
}

}  // namespace kit
