/*
 * Commands that replace the map first ask whether unsaved changes may go, and touch the document
 * only when the answer allows it. The question is given a save callback, so saving from it and the
 * plain save command end in the same document save.
 */
#include "animed/animation/ui/animation_file_commands.h"

#include "animed/animation/ui/animation_document.h"
#include "common/ui/document_state.h"
#include "common/ui/prompts.h"
#include "common/ui/run_action.h"

namespace anim {

AnimationFileCommands::AnimationFileCommands(kit::Prompts& prompts, AnimationDocument& document)
    : prompts_(prompts), document_(document) {}

bool AnimationFileCommands::mayDiscard(bool opening) {
    return kit::confirmDiscard(prompts_, document_.state(),
                               opening ? kit::Discarding::Opening : kit::Discarding::Closing,
                               [this] { return saveForDiscard(); });
}

void AnimationFileCommands::reopen() {
    if (!mayDiscard(true)) return;
    // Failures are reported here, while newMap() and openLibrary() let a kit::Error through to
    // their caller.
    kit::runAction(prompts_, [this] { document_.setUp(false); });
}

void AnimationFileCommands::save() { document_.save(); }

bool AnimationFileCommands::saveForDiscard() {
    // A failed save is reported and comes back as false instead of an exception.
    return kit::runAction(prompts_, [this] { document_.save(); });
}

void AnimationFileCommands::newMap() {
    if (mayDiscard(false)) document_.newMap();
}

void AnimationFileCommands::openLibrary() {
    if (!mayDiscard(true)) return;
    kit::Prompts::FileRequest request;
    request.filter = "Image Library (.iml)|*.iml|All Files|*.*";
    const auto chosen = prompts_.openFile(request);
    if (chosen) document_.openLibrary(*chosen);
}

}  // namespace anim
