/*
 * Turns exceptions, raw file bytes and system error numbers into text for messages.
 */
#include "common/core/error.h"

#include <cstring>

namespace kit {

std::string messageOf(const std::exception& e) {
    // The pointer form of dynamic_cast gives null for other exception types, which then fall back
    // to what().
    if (const auto* error = dynamic_cast<const Error*>(&e)) return error->message();
    return e.what();
}

std::string shownBytes(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x20 || (b >= 0x7F && b < 0xA0)) {
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 15];
        } else if (b < 0x80) {
            out += ch;
        } else {
            // Two-byte UTF-8 for 0xA0 to 0xFF: 0xE9 gives 0xC3, 0xA9.
            out += static_cast<char>(0xC0 | (b >> 6));
            out += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
}

void throwFileError(const std::string& verb, const std::string& name, int err) {
    throw Error("Cannot " + verb + " " + name + ": " + std::strerror(err));
}

}  // namespace kit
