#pragma once
#include <string>

#include "animed/levels/core/level_set.h"
#include "common/core/error.h"

namespace kitconv {

// A LEVEL argument: 1 to 100 in decimal digits, nothing else.
inline int levelNumber(const std::string& text) {
    int value = 0;
    bool ok = !text.empty() && text.size() <= 3;
    for (char c : text) {
        ok = ok && c >= '0' && c <= '9';
        if (ok) value = value * 10 + (c - '0');
    }
    if (!ok || value < 1 || value > levels::kLevelCount)
        throw kit::Error("LEVEL must be a level number from 1 to 100, not '" + text + "'");
    return value;
}

}  // namespace kitconv
