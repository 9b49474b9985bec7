/*
 * Keeps one entry per document: any modified one marks the window, and each gets a recovery writer
 * once keeping has begun. join and keepRecoveryCopies may come in either order, as whichever runs
 * second makes the writer. keepRecoveryCopies is meant to run once, since a second call would add
 * a second writer for every entry.
 */
#include "animed/app/joined_documents.h"

#include <QWidget>
#include <algorithm>

#include "common/ui/document_state.h"

JoinedDocuments::JoinedDocuments(QWidget& window, kit::Prompts& prompts)
    : QObject(&window), window_(window), prompts_(prompts) {}

void JoinedDocuments::join(kit::DocumentState& document, const char* kind, kit::RecoveryWriter::Snapshot snapshot,
                           std::function<kit::RecoveryWriter*()> keepCopy) {
    // The mark is worked out from all documents, so saving one leaves it on while another is still
    // modified.
    connect(&document, &kit::DocumentState::modifiedChanged, this,
            [this] { window_.setWindowModified(anyModified()); });
    documents_.push_back({&document, kind, std::move(snapshot), std::move(keepCopy)});
    if (keeping_) keepRecoveryCopy(documents_.back());
}

bool JoinedDocuments::anyModified() const {
    return std::any_of(documents_.begin(), documents_.end(),
                       [](const Joined& joined) { return joined.document->isModified(); });
}

void JoinedDocuments::stopFollowing() {
    // Cuts only the connections to this object.
    for (const Joined& joined : documents_) disconnect(joined.document, nullptr, this, nullptr);
}

void JoinedDocuments::keepRecoveryCopy(const Joined& joined) {
    kit::RecoveryWriter* writer = joined.keepCopy
                                      ? joined.keepCopy()
                                      : new kit::RecoveryWriter(*joined.document, "animed", joined.kind,
                                                                joined.snapshot, kit::RecoveryStore(), &window_);
    // Every document's writer says so when its copy cannot be kept, whoever made the writer.
    writer->reportTo(prompts_);
    recoveryWriters_.push_back(writer);
}

void JoinedDocuments::keepRecoveryCopies() {
    keeping_ = true;
    for (const Joined& joined : documents_) keepRecoveryCopy(joined);
}
