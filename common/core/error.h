#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace kit {

// The one error type of the cores: its text is what the user reads. The text is held whole
// (a file's bytes quoted in it may hold a NUL): read it through message(); what() is the C
// string form, which ends at the first NUL.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& text) : std::runtime_error(text), message_(text) {}
    const std::string& message() const noexcept { return message_; }

private:
    std::string message_;
};

// The whole text of any exception: message() for kit::Error, what() otherwise.
std::string messageOf(const std::exception& e);

// Bytes of a file as a message shows them, in UTF-8: each byte as one Latin-1 character,
// a NUL or other control byte (0-31, 127-159) as \xNN.
std::string shownBytes(std::string_view bytes);

// "Cannot open NAME: reason" with the system's reason for errno.
[[noreturn]] void throwFileError(const std::string& verb, const std::string& name, int err);

}  // namespace kit
