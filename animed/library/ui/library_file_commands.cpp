/*
 * Puts the questions of the file commands to the user and passes the answers to the document.
 * Opening and New go through confirmDiscard() first, with saveForDiscard() as the way to save, and
 * stop there if it returns false. Cancelling a file dialog simply ends the command.
 */
#include "animed/library/ui/library_file_commands.h"

#include "animed/library/ui/library_document.h"
#include "common/ui/document_state.h"
#include "common/ui/prompts.h"
#include "common/ui/run_action.h"

namespace library {

namespace {

const char* const kLibraryFilter = "Image Library|*.iml";
const char* const kOpenLibraryFilter = "Image Library|*.iml|All Files|*.*";

}  // namespace

LibraryFileCommands::LibraryFileCommands(kit::Prompts& prompts, LibraryDocument& document)
    : prompts_(prompts), document_(document) {}

void LibraryFileCommands::openLibrary() {
    if (!kit::confirmDiscard(prompts_, document_.state(), kit::Discarding::Opening,
                             [this] { return saveForDiscard(); }))
        return;
    kit::Prompts::FileRequest request;
    request.filter = kOpenLibraryFilter;
    request.defaultSuffix = "iml";
    const auto chosen = prompts_.openFile(request);
    if (chosen) document_.open(*chosen);
}

void LibraryFileCommands::newLibrary() {
    if (kit::confirmDiscard(prompts_, document_.state(), kit::Discarding::Closing, [this] { return saveForDiscard(); }))
        document_.newLibrary();
}

bool LibraryFileCommands::saveForDiscard() {
    const bool ok = kit::runAction(prompts_, [this] { saveLibrary(); });
    // saveLibrary() returns normally when its file dialog is cancelled, so `ok` alone does not
    // prove a save; the modified state, cleared only after writing, does.
    return ok && !document_.state().isModified();
}

void LibraryFileCommands::saveLibrary() {
    // A library that has a file name is saved there without a question.
    QString path = document_.fileName();
    if (path.isEmpty()) {
        kit::Prompts::FileRequest request;
        request.filter = kLibraryFilter;
        request.defaultSuffix = "iml";
        const auto chosen = prompts_.saveFile(request);
        if (!chosen) return;
        path = *chosen;
    }
    document_.save(path);
}

}  // namespace library
