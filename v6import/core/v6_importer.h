#pragma once
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/core/bmp8.h"
#include "common/core/bytes.h"
#include "v6import/core/v6_graphics.h"

namespace v6import {

// The 320 x 1280 sprite sheet: 20 cells of 16 x 16 a row, sprite n at (16*(n mod 20), 16*(n div 20)).
// It keeps colour indices together with the palette its cells were drawn in, so the saved
// 8-bit bitmap shows exactly the colours that were drawn.
struct Sheet {
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 1280;
    static constexpr int kColumns = 20;

    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(std::size_t{kWidth} * kHeight, 0);
    kit::Palette256 palette{};

    static constexpr int cellX(int sprite) { return kSpriteSize * (sprite % kColumns); }
    static constexpr int cellY(int sprite) { return kSpriteSize * (sprite / kColumns); }
    std::uint8_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)];
    }
    std::uint8_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * kWidth; }

    // The 8-bit bitmap file: 54-byte header, the palette at 54, bottom row first.
    kit::Bytes toBmp() const;
};

// Everything the importer's window holds for the whole run, apart from its controls.
class V6Importer {
public:
    V6Importer();

    kit::Bytes ecsData = kit::Bytes(kEcsFileBytes, 0);  // the last ECS file read
    kit::Bytes agaData = kit::Bytes(kAgaFileBytes, 0);  // the last AGA file read
    bool agaChosen = false;                             // "Open AGA" rather than "Open ECS"
    DecodeMode decodeMode = DecodeMode::ECS;            // the layout sprites are decoded in
    int currentSprite = 0;
    SpritePixels spritePixels{};
    kit::Palette256 palette;
    Sheet sheet;

    // The file kind the open dialog offers: "Gfx-AGA" when agaChosen, else "Gfx-ECS".
    DecodeMode chosenKind() const { return agaChosen ? DecodeMode::AGA : DecodeMode::ECS; }

    // Reads exactly the bytes of the chosen kind into its buffer (a longer file is read only
    // that far). A shorter file leaves what it had at the front of the buffer and throws
    // "NAME ends before its 779 sprites are complete ...".
    void readGraphics(const std::filesystem::path& path);
    // readGraphics, then sprites are decoded in the layout of the file just read.
    void openGraphics(const std::filesystem::path& path);

    // The buffer decodeMode decodes from.
    std::span<const std::uint8_t> decodeData() const;

    // currentSprite := sprite, spritePixels := its decoded indices (all 0 past the data).
    void drawSprite(int sprite);

    // Every sprite 0..778 into its cell; the rest of the sheet is left as it was.
    // Ends with sprite 778 current.
    void constructSheet();

    // The hidden layout options. Choosing AGA draws a new palette from `seed`.
    void chooseEcsOption() { decodeMode = DecodeMode::ECS; }
    void chooseAgaOption(std::uint32_t seed);

    // 16 lines of the current sprite's indices, each "NN" and two blanks.
    std::string dump() const;
    // "c,r: color: n" for the pointer at (x, y) over the eight-times enlargement;
    // nullopt outside its 128 x 128 pixels.
    std::optional<std::string> readout(int x, int y) const;
    // The sprite number under (x, y) on the sheet, held to 0..1000.
    static int spriteAtSheet(int x, int y);

    void saveSheet(const std::filesystem::path& path) const;
};

}  // namespace v6import
