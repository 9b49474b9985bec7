#pragma once
#include <functional>

#include "common/ui/prompts.h"

namespace kit {

// Runs one user action; any std::exception it throws becomes an error box with its text.
// Returns false when the action failed. No exception gets past this into the event loop.
bool runAction(Prompts& prompts, const std::function<void()>& action);

}  // namespace kit
