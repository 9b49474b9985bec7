/*
 * Passes the importers' text for a code to the prompts and returns the answer.
 */
#include "animed/levels/ui/unknown_code_question.h"

#include "animed/importers/tile_codes.h"
#include "common/ui/prompts.h"

bool askUnknownCode(kit::Prompts& prompts, const std::string& shown) {
    return prompts.askYesNoInformation(QString::fromStdString(importers::unknownCodeText(shown)));
}
