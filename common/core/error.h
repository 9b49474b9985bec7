#pragma once
#include <stdexcept>
#include <string>

namespace kit {

// The one error type of the cores: its text is what the user reads.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& text) : std::runtime_error(text) {}
};

// "Cannot open NAME: reason" with the system's reason for errno.
[[noreturn]] void throwFileError(const std::string& verb, const std::string& name, int err);

}  // namespace kit
