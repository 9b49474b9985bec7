// kitconv library OUT.iml [--from LIB.iml] [--batch] BITMAP...: the image library page's
// "&Add Image" (or "&Batch Add...") and save without a window, and `kitconv info` for
// 8-bit bitmaps that are not sprite sheets.
#include <set>

#include "animed/library/core/bitmap8.h"
#include "animed/library/core/editor_library.h"
#include "common/core/error.h"
#include "kitconv/commands.h"
#include "spriteedit/core/sprite_sheet.h"

namespace {

constexpr const char* kUsage = "usage: kitconv library OUT.iml [--from LIB.iml] [--batch] BITMAP...";

int runLibrary(const std::vector<std::string>& args) {
    std::vector<std::string> files;
    std::string from;
    bool batch = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--from") {
            if (i + 1 >= args.size() || !from.empty()) throw kit::Error(kUsage);
            from = args[++i];
        } else if (args[i] == "--batch") {
            batch = true;
        } else if (args[i].size() > 2 && args[i].rfind("--", 0) == 0) {
            throw kit::Error(kUsage);
        } else {
            files.push_back(args[i]);
        }
    }
    if (files.empty()) throw kit::Error(kUsage);

    library::EditorLibrary lib;
    library::resetLibrary(lib);
    if (!from.empty()) lib = library::loadEditorLibrary(from);
    // A batch turns value 0 of every bitmap into the transparent 0; a single add matches
    // it by its colour like any other value.
    const library::Transparency transparency{batch, 0};
    for (std::size_t i = 1; i < files.size(); ++i) {
        const library::Bitmap8 bmp = library::loadBitmap8(files[i]);
        library::addImage(lib, bmp, library::imageNameFromPath(files[i]), transparency);
    }
    library::saveEditorLibrary(files[0], lib);
    return 0;
}

std::optional<nlohmann::ordered_json> bitmapInfo(const kit::Bytes& data, const std::string& path) {
    if (data.size() < 2 || data[0] != 'B' || data[1] != 'M') return std::nullopt;
    // Sprite sheets keep the sprite sheet summary.
    try {
        spriteedit::readSheet(data, path);
        return std::nullopt;
    } catch (const kit::Error&) {
    }
    // A bitmap the loader cannot read either is left to the sheet reader, whose refusal
    // then says what is wrong with it.
    std::optional<library::Bitmap8> read;
    try {
        read = library::readBitmap8(data, path);
    } catch (const kit::Error&) {
        return std::nullopt;
    }
    const library::Bitmap8& bmp = *read;
    std::set<std::uint8_t> values;
    const std::size_t stride = static_cast<std::size_t>(library::rowStride(bmp.width()));
    for (int y = 0; y < bmp.rows(); ++y)
        for (int x = 0; x < bmp.width(); ++x)
            values.insert(bmp.bits[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x)]);

    nlohmann::ordered_json j;
    j["kind"] = "bitmap";
    j["width"] = bmp.width();
    j["height"] = bmp.rows();
    j["headerSize"] = bmp.info.header.size;
    j["colorsUsed"] = bmp.colorsRead;
    j["pixelValuesUsed"] = values.size();
    auto& table = j["colorTable"] = nlohmann::ordered_json::array();
    for (int i = 0; i < bmp.colorsRead; ++i) {
        const auto& c = bmp.info.colors[static_cast<std::size_t>(i)];
        table.push_back({{"red", c.red}, {"green", c.green}, {"blue", c.blue}});
    }
    return j;
}

const kitconv::Registrar registerLibrary(
    {"library", "library OUT.iml [--from LIB.iml] [--batch] BITMAP...   bitmaps added to an image library",
     runLibrary});
// Must be asked before the sheet reader, which takes every bitmap: registrations run in
// link order, and this file links before sprite_cmd.cpp.
const kitconv::Registrar bitmapReader(
    "bitmap", bitmapInfo, [](const std::string& file, const nlohmann::ordered_json& j) {
        return file + ": 8-bit bitmap, " + std::to_string(j.at("width").get<int>()) + " x " +
               std::to_string(j.at("height").get<int>()) +
               " pixels\n  colour table: " + std::to_string(j.at("colorsUsed").get<int>()) + " colours, " +
               std::to_string(j.at("pixelValuesUsed").get<std::size_t>()) + " pixel values used";
    });

}  // namespace
