#pragma once
#include <QObject>
#include <functional>
#include <vector>

#include "common/ui/recovery_writer.h"

class QWidget;
namespace kit {
class DocumentState;
class Prompts;
}  // namespace kit

// The documents of animed's pages, joined as each page is made: the window's modified mark
// follows them all, and a recovery copy is kept of each once the window keeps them.
class JoinedDocuments : public QObject {
    Q_OBJECT
public:
    JoinedDocuments(QWidget& window, kit::Prompts& prompts);

    // A document of a page joins the window: the title's mark follows it, and a recovery copy
    // is kept of it once the window keeps them.
    void join(kit::DocumentState& document, const char* kind, kit::RecoveryWriter::Snapshot snapshot,
              std::function<kit::RecoveryWriter*()> keepCopy = {});
    // From now on: a copy of each document joined so far, and of each joined later.
    void keepRecoveryCopies();
    bool anyModified() const;
    // The window's mark stops following the documents, as the window goes down.
    void stopFollowing();
    // The recovery copies of the documents joined so far, once kept.
    const std::vector<kit::RecoveryWriter*>& recoveryWriters() const { return recoveryWriters_; }

private:
    struct Joined {
        kit::DocumentState* document;
        const char* kind;
        kit::RecoveryWriter::Snapshot snapshot;
        std::function<kit::RecoveryWriter*()> keepCopy;  // a document that keeps its own copy
    };
    void keepRecoveryCopy(const Joined& joined);

    QWidget& window_;
    kit::Prompts& prompts_;
    bool keeping_ = false;  // recovery copies are kept
    std::vector<Joined> documents_;
    std::vector<kit::RecoveryWriter*> recoveryWriters_;
};
