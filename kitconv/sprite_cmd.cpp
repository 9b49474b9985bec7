// kitconv sheet SHEET.bmp OUT.iml: the sprite editor's "Save Imagelib" without a window, and
// `kitconv info` for sprite sheets.
#include <algorithm>
#include <charconv>
#include <iostream>

#include "common/core/error.h"
#include "imagelib/image_library.h"
#include "kitconv/commands.h"
#include "spriteedit/core/library_export.h"
#include "spriteedit/core/sprite_sheet.h"

namespace {

constexpr const char* kUsage = "usage: kitconv sheet SHEET.bmp OUT.iml [--sprites N] [--unused-colors]";

// Turns the text into a count within the allowed range, or throws. std::from_chars accepts a minus
// but no plus, so a leading '+' is skipped first.
int parseCount(const std::string& text) {
    long long n = 0;
    const char* b = text.data();
    const char* e = b + text.size();
    if (b != e && *b == '+') ++b;
    auto [p, ec] = std::from_chars(b, e, n);
    // p stops at the first character that is not part of the number, so "12x" is refused here. The
    // empty text needs its own test because p equals e for it.
    if (text.empty() || p != e) throw kit::Error("--sprites wants a whole number, not \"" + text + "\"");
    // On overflow from_chars leaves n at 0, so the sign picks the end of the range: a 30-digit
    // number gives kMaxSprites, the same with a minus gives 0.
    if (ec == std::errc::result_out_of_range) return text[0] == '-' ? 0 : spriteedit::kMaxSprites;
    // Clamped while still a long long: a plain cast to int would turn 4294967297 into 1. The
    // bounds lie one outside the range at both ends, which leaves the final decision to
    // clampSprites.
    return spriteedit::clampSprites(static_cast<int>(std::clamp<long long>(n, -1, spriteedit::kMaxSprites + 1)));
}

int runSheet(const std::vector<std::string>& args) {
    std::vector<std::string> files;
    int sprites = spriteedit::kDefaultSprites;
    bool allUsed = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--sprites") {
            if (i + 1 >= args.size()) throw kit::Error(kUsage);
            sprites = parseCount(args[++i]);
        } else if (args[i] == "--unused-colors") {
            allUsed = false;
        } else if (args[i].size() > 2 && args[i].rfind("--", 0) == 0) {
            // A bare "--" and names with a single leading dash do not come here; they count as
            // file names.
            throw kit::Error(kUsage);
        } else {
            files.push_back(args[i]);
        }
    }
    if (files.size() != 2) throw kit::Error(kUsage);
    std::string note;
    const spriteedit::SpriteSheet sheet = spriteedit::loadSheet(files[0], &note);
    if (!note.empty()) std::cerr << files[0] << ": " << note << "\n";
    // The sheet has been loaded by now, so one that loadSheet refuses by throwing leaves no output
    // file.
    imagelib::saveLibrary(files[1], spriteedit::exportLibrary(sheet, sprites, allUsed));
    return 0;
}

std::optional<nlohmann::ordered_json> sheetInfo(const kit::Bytes& data, const std::string& path) {
    if (data.size() < 2 || data[0] != 'B' || data[1] != 'M') return std::nullopt;
    // Every bitmap is taken for a sheet: one that is not gets the sprite editor's refusal.
    std::string note;
    const spriteedit::SpriteSheet sheet = spriteedit::readSheet(data, path, &note);
    nlohmann::ordered_json j;
    j["kind"] = "sprite sheet";
    j["cellSize"] = sheet.cellSize;
    j["width"] = sheet.sheetWidth();
    j["height"] = sheet.sheetHeight();
    if (!note.empty()) j["note"] = note;
    // A reference into j, whose members ordered_json keeps in a vector: adding another key to j
    // while it is in use could leave it dangling, so the palette comes last.
    auto& palette = j["palette"] = nlohmann::ordered_json::array();
    for (const auto& c : sheet.palette) palette.push_back({{"red", c.r}, {"green", c.g}, {"blue", c.b}});
    return j;
}

const kitconv::Registrar registerSheet(
    {"sheet", "sheet SHEET.bmp OUT.iml [--sprites N] [--unused-colors]   the sprite sheet as an image library",
     runSheet});
// The text form is built from the JSON of sheetInfo alone, so the keys read here must match those
// set there.
const kitconv::Registrar sheetReader(
    "sprite sheet", sheetInfo, [](const std::string& file, const nlohmann::ordered_json& j) {
        const int cell = j.at("cellSize").get<int>(), width = j.at("width").get<int>(),
                  height = j.at("height").get<int>();
        std::string out = file + ": sprite sheet, " + std::to_string(width) + " x " + std::to_string(height) +
                          " pixels\n  cells of " + std::to_string(cell) + " x " + std::to_string(cell) + " pixels";
        // Whole cells per side: a 640-pixel width with 32-pixel cells gives 20. The test keeps a
        // cell size of 0 from dividing.
        if (cell > 0) out += ": " + std::to_string(width / cell) + " x " + std::to_string(height / cell) + " cells";
        out += "\n  palette: " + std::to_string(j.at("palette").size()) + " colours";
        if (j.contains("note")) out += "\n  note: " + j.at("note").get<std::string>();
        return out;
    });

}  // namespace
