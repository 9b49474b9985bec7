#pragma once
#include <array>
#include <cstdint>
#include <string>

// The vocabularies of the foreign level formats: each import table turns one foreign code
// into an object code or the unknown marker; the two export tables turn object codes 0..100
// back into BoulderDash 4 bytes. All of them are fixed data of the program.
namespace importers {

// What an import table yields for a code it does not list; stored as -1 in a grid cell,
// written to files as its low byte, 255.
inline constexpr std::int32_t kUnknownMarker = -1;

// A table over one byte (or one map character). Tables that never yield the unknown marker
// give 0 for every byte they do not list.
struct ByteCodeTable {
    std::array<std::int16_t, 256> codes{};
    constexpr std::int32_t operator[](std::uint8_t b) const { return codes[b]; }
};

// The BoulderDash 4 text codes: exactly two characters, compared as they stand.
struct TextCodeTable {
    std::array<std::int16_t, 256 * 256> codes{};
    constexpr std::int32_t operator()(std::uint8_t first, std::uint8_t second) const {
        return codes[static_cast<std::size_t>(first) * 256 + second];
    }
};

// Object code 0..100 -> BoulderDash 4 byte. Every other code (the letters, digits and signs
// above 100, the unknown marker) exports as 0, like every code the table does not list.
struct ExportCodeTable {
    std::array<std::uint8_t, 101> codes{};
    constexpr std::uint8_t operator[](std::int32_t code) const {
        return code >= 0 && code <= 100 ? codes[static_cast<std::size_t>(code)] : std::uint8_t{0};
    }
};

extern const ByteCodeTable AbdCharCodes;         // caves and Boulderoid/CaveToMap text maps; unknown otherwise
extern const ByteCodeTable SupaplexCodes;        // Supaplex map bytes; unknown otherwise
extern const ByteCodeTable Bd4MapCodes;          // BoulderDash 4 map bytes; unknown otherwise
extern const ByteCodeTable Bd4YamCodes;          // BoulderDash 4 yam bytes; 0 otherwise
extern const TextCodeTable Bd4TextCodes;         // BoulderDash 4 text levels, map and yam; unknown otherwise
extern const ByteCodeTable HollinByteCodes;      // Hollin map and yam bytes; unknown otherwise
extern const ByteCodeTable BoulderoidCharCodes;  // Boulderoid single levels; 0 otherwise
extern const ExportCodeTable Bd4ExportMapCodes;  // BoulderDash 4 export, map
extern const ExportCodeTable Bd4ExportYamCodes;  // BoulderDash 4 export, yam

// A translated code as a yam content, which is one byte: the unknown marker becomes 255.
constexpr std::uint8_t yamByte(std::int32_t code) { return static_cast<std::uint8_t>(code); }

// The text of the question asked for a code a table does not know; `shown` is the code as
// the reader words it (a byte in decimal, or the two characters of a text code), its bytes
// shown as Latin-1 characters and control bytes as \xNN. The text is UTF-8.
std::string unknownCodeText(const std::string& shown);

}  // namespace importers
