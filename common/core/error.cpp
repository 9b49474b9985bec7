#include "common/core/error.h"

#include <cstring>

namespace kit {

void throwFileError(const std::string& verb, const std::string& name, int err) {
    throw Error("Cannot " + verb + " " + name + ": " + std::strerror(err));
}

}  // namespace kit
