/*
 * Copies a modified document to the recovery store in the background, and offers copies left by
 * ended processes back at a start. Two timers lead to copy(), which takes a snapshot on the
 * window's thread and hands encoding and writing to an async task. The task's outcome is a string
 * in pending_, empty on success, which collect() takes out on the window's thread. One write runs
 * at a time, and pending_, reported_ and the timers are touched on the window's thread alone.
 * offerRecovery() stands apart from the writer and meets it only in the store, where an adopted
 * copy carries this process's id.
 */
#include "common/ui/recovery_writer.h"

#include <unistd.h>
#include <QDateTime>
#include <QFileInfo>
#include <QMainWindow>
#include <QStatusBar>

#include <chrono>
#include <set>

#include "common/core/error.h"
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
    // The periodic timer also passes first_ as the retry timer, so a copy that finds the last one
    // still being written tries again after 1 second, not 30.
    connect(&periodic_, &QTimer::timeout, this, [this] { copy(first_); });
    connect(&document_, &DocumentState::modifiedChanged, this, [this](bool m) { modifiedChanged(m); });
    // A document modified before the connection was made sends no signal for it, so the timers are
    // started here.
    if (document_.isModified()) modifiedChanged(true);
}

RecoveryWriter::~RecoveryWriter() {
    // The task uses this as the target of its queued call, so the object must outlive the task. A
    // call already queued is dropped by Qt with the QObject.
    if (pending_.valid()) pending_.wait();
}

bool RecoveryWriter::busy() const {
    // valid() comes first because waiting on a future without a state is undefined; the zero wait
    // only polls.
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

void RecoveryWriter::collect(bool report) {
    if (!pending_.valid() || busy()) return;
    // get() empties pending_, so each result is handled once: whichever of the queued call, the
    // next copy or writeNow() comes later finds nothing to take.
    const std::string problem = pending_.get();
    if (problem.empty()) {
        reported_ = false;
        return;
    }
    if (!report || reported_ || !prompts_ || !document_.isModified()) return;
    // Set before the message is shown, so that a collect() entered while the message is open does
    // not tell the failure again.
    reported_ = true;
    const QString text = QString("Unsaved changes to %1 cannot be kept for recovery: %2.")
                             .arg(document_.displayName(), QString::fromStdString(problem));
    for (QObject* o = parent(); o; o = o->parent()) {
        if (auto* window = qobject_cast<QMainWindow*>(o)) {
            window->statusBar()->showMessage(text, 30000);
            break;
        }
    }
    prompts_->warning(text);
}

void RecoveryWriter::copy(QTimer& retry) {
    if (!document_.isModified()) return;
    // A copy still being written: this one follows shortly after.
    if (busy()) {
        retry.start();
        return;
    }
    // The last result has to be taken before pending_ is overwritten below, or a failure would be
    // lost.
    collect(true);
    if (!document_.isModified()) return;  // saved while a failure was being told
    std::function<Bytes()> encode = snapshot_();
    // The path is made absolute because the copy may be recovered by a process started in another
    // folder. An untitled document is recorded with an empty path.
    const QString file =
        document_.fileName().isEmpty() ? QString() : QFileInfo(document_.fileName()).absoluteFilePath();
    const auto pid = static_cast<std::int64_t>(::getpid());
    const RecoveryRecord record{
        program_, kind_, file.toStdString(), QDateTime::currentSecsSinceEpoch(), pid, processIdentity(pid)};
    const RecoveryStore store = store_;
    // Numbers tell a late queued call from the current one: if copy 3's call runs after copy 4 has
    // started, 3 differs from copies_ and the window does not wait for copy 4's write.
    const unsigned number = ++copies_;
    pending_ = std::async(std::launch::async, [this, encode = std::move(encode), record, store, number] {
        std::string problem;
        try {
            store.write(record, encode());
        } catch (const std::exception& e) {
            problem = messageOf(e);
        }
        // The result is taken on the window's thread; a writer gone by then takes nothing.
        // The window may get here before this thread has returned: it waits the moment
        // until the result is there, unless a later copy has taken its place.
        QMetaObject::invokeMethod(
            this,
            [this, number] {
                if (number == copies_ && pending_.valid()) pending_.wait();
                collect(true);
            },
            Qt::QueuedConnection);
        return problem;
    });
}

// The order matters: with the timers stopped and the running write finished, nothing can put the
// files back after remove(). The result is collected silently, since a failure no longer concerns
// changes that are gone.
void RecoveryWriter::discard() {
    first_.stop();
    periodic_.stop();
    if (pending_.valid()) pending_.wait();
    collect(false);
    store_.remove(program_, kind_, static_cast<std::int64_t>(::getpid()));
}

void RecoveryWriter::writeNow() {
    // Waiting first keeps copy() from taking its busy branch, which would only start the retry
    // timer and write nothing.
    if (pending_.valid()) pending_.wait();
    copy(first_);
    first_.stop();
    if (pending_.valid()) pending_.wait();
    collect(true);
}

namespace {

// The loaders name the document's file in their messages; what they read was the copy.
QString copyProblem(const std::string& message, const QString& realPath) {
    // With the path /maps/a.map, "/maps/a.map ends early" becomes "it ends early.", which fits
    // after the colon in the caller's sentence. A message that does not start with the path only
    // gains its full stop.
    const std::string name = realPath.toStdString();
    std::string reason = message;
    if (reason.rfind(name + " ", 0) == 0) reason = "it " + reason.substr(name.size() + 1);
    if (!reason.empty() && reason.back() != '.') reason += '.';
    return QString::fromStdString(reason);
}

void dismiss(Prompts& prompts, const RecoveryStore& store, const RecoveryEntry& entry) {
    // A failed removal becomes an error box, and the loop over the remaining copies goes on.
    runAction(prompts, [&] { store.dismiss(entry); });
}

}  // namespace

void offerRecovery(Prompts& prompts, const std::string& program, const std::vector<RecoveryLoader>& loaders,
                   const RecoveryStore& store) {
    const RecoveryScan found = store.scan(program);
    for (const RecoveryEntry& entry : found.unreadable) {
        prompts.warning(QString("The recovery record %1 cannot be read: %2. It is removed with its copy.")
                            .arg(QString::fromStdString(entry.recordFile.filename().string()),
                                 QString::fromStdString(entry.problem)));
        dismiss(prompts, store, entry);
    }
    // Kinds loaded during this call. A copy that was discarded, postponed or damaged does not
    // count, so the next of its kind is still offered.
    std::set<std::string> recovered;
    for (const RecoveryEntry& entry : found.copies) {
        const RecoveryLoader* loader = nullptr;
        for (const RecoveryLoader& l : loaders)
            if (l.kind == entry.record.kind) loader = &l;
        // Without its document, a second copy of a kind waits for a start that has room for it.
        if (!loader || (!loader->document && recovered.count(entry.record.kind))) continue;
        const QString path = QString::fromStdString(entry.record.realPath);
        const QString name = path.isEmpty() ? QString("Untitled") : QFileInfo(path).fileName();
        const QString time = QDateTime::fromSecsSinceEpoch(entry.record.savedAt).toString("yyyy-MM-dd HH:mm:ss");
        const QString text = QString("%1 did not close properly. Recover the unsaved changes to %2 (saved at %3)?")
                                 .arg(QString::fromStdString(program), name, time);
        switch (prompts.askRecover(text)) {
            case RecoverChoice::Recover: {
                // Changes the document holds are saved or given up first, as before any open.
                const DocumentState* document = loader->document ? loader->document() : nullptr;
                const std::function<bool()> save = loader->save ? loader->save : [] { return false; };
                // Leaving the switch here touches neither the document nor the store, so the copy
                // stays for a later start.
                if (document && !confirmDiscard(prompts, *document, Discarding::Recovering, save)) break;
                try {
                    // The loader gets the bytes of the copy but the path of the real file, so the
                    // recovered document belongs to its own file.
                    loader->load(readFile(entry.data), path);
                } catch (const std::exception& e) {
                    const QString problem = QString("The recovered copy of %1 (saved at %2) cannot be read: %3")
                                                .arg(name, time, copyProblem(messageOf(e), path));
                    if (prompts.askDamagedCopy(problem) == RecoverChoice::Discard) dismiss(prompts, store, entry);
                    break;
                }
                recovered.insert(entry.record.kind);
                // Kept as this process's copy until the document's own copy replaces it.
                runAction(prompts, [&] {
                    const auto pid = static_cast<std::int64_t>(::getpid());
                    store.adopt(entry, pid, processIdentity(pid));
                });
                break;
            }
            case RecoverChoice::Discard: dismiss(prompts, store, entry); break;
            case RecoverChoice::Later: break;
        }
    }
}

}  // namespace kit
