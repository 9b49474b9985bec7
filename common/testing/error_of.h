#pragma once
// The text of the error an action raises, for tests that check messages.
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "common/core/error.h"

namespace kit::testing {

// Calls f(args...) and returns the whole text of the exception it throws, or "(no error)".
template <class F, class... Args>
std::string errorOf(F&& f, Args&&... args) {
    try {
        std::invoke(std::forward<F>(f), std::forward<Args>(args)...);
    } catch (const std::exception& e) {
        return kit::messageOf(e);
    }
    return "(no error)";
}

}  // namespace kit::testing
