// `kitconv info` for image libraries (.iml) and animation maps (.bam).
#include <algorithm>
#include <cctype>

#include "animed/animation/core/animation_map.h"
#include "imagelib/image_library.h"
#include "kitconv/commands.h"
#include "kitconv/info_summary.h"

namespace {

// Texts in both files are bytes of an 8-bit code page (Latin-1 here); JSON wants UTF-8.
std::string utf8FromLatin1(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    // The loop variable must be unsigned: as a signed char, 0xE9 would be negative and pass the
    // test for ASCII.
    for (unsigned char c : bytes) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // Codes from 0x80 to 0xFF take two bytes, the top two bits in the first and the low
            // six in the second: 0xE9 becomes 0xC3 0xA9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool startsWithNoCase(const kit::Bytes& data, const char* magic) {
    const std::size_t n = std::char_traits<char>::length(magic);
    // Guards the indexing below; data shorter than the magic is simply no match.
    if (data.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::toupper(data[i]) != std::toupper(static_cast<unsigned char>(magic[i]))) return false;
    return true;
}

// Gives nullopt only when the magic differs. Once it matches, damaged data makes readLibrary
// throw, so the user gets the reason and not a report of an unknown file.
std::optional<nlohmann::ordered_json> imlInfo(const kit::Bytes& data, const std::string& path) {
    if (!startsWithNoCase(data, "IL10")) return std::nullopt;
    const imagelib::ImageLibrary lib = imagelib::readLibrary(data, path);
    nlohmann::ordered_json j;
    j["kind"] = "iml";
    j["imageCount"] = lib.header.imageCount;
    j["reserved"] = lib.header.reserved;
    // ordered_json keeps its members in a vector, so adding another key to j can move them. This
    // reference must not be used once "images" is added below.
    auto& palette = j["palette"] = nlohmann::ordered_json::array();
    for (const auto& e : lib.header.palette)
        palette.push_back({{"red", e.red}, {"green", e.green}, {"blue", e.blue}, {"used", e.used}});
    auto& images = j["images"] = nlohmann::ordered_json::array();
    for (const auto& img : lib.images)
        images.push_back(
            {{"name", utf8FromLatin1(img.header.name())}, {"width", img.width()}, {"height", img.height()}});
    return j;
}

// A .bam has no magic: it is told by its shape. A 446-byte header whose text lengths fit
// their fields, followed by whole 168-byte records.
bool looksLikeBam(const kit::Bytes& data) {
    // The size comparison has to come first: the subtraction is unsigned and would wrap for data
    // shorter than the header. A bare header with no records passes.
    if (data.size() < anim::kHeaderSize || (data.size() - anim::kHeaderSize) % anim::kRecordSize != 0) return false;
    // The shape test is weak, so data starting with one of these magics is turned away even if its
    // size happens to fit.
    if (startsWithNoCase(data, "IL10") || startsWithNoCase(data, "BM") || startsWithNoCase(data, "Mirk")) return false;
    for (int n = 0; n < anim::kDescriptionLines; ++n)
        if (data[4 + 41 * static_cast<std::size_t>(n)] > anim::kDescriptionLength) return false;
    return data[414] <= anim::kAuthorLength;
}

std::optional<nlohmann::ordered_json> bamInfo(const kit::Bytes& data, const std::string& path) {
    if (!looksLikeBam(data)) return std::nullopt;
    kit::ByteReader reader(data, path);
    // Must come before the records: it leaves the reader at the first of them, and its stored last
    // code helps decide how many are read.
    const anim::AnimationMapHeader h = anim::readBamHeader(reader);
    // The records the editor loads: up to its last object code, at least 0..240.
    const int last = anim::recordsToRead(anim::kLastObjectCode, h.storedLastObjectCode);
    anim::AnimationMap map;
    // The shape test does not ask for a minimum number of records, so a map that is too short
    // fails here: with 8 records and a stored last code of 7, the error names record 8.
    anim::readBamRecords(reader, map, last);

    nlohmann::ordered_json j;
    j["kind"] = "bam";
    auto& header = j["header"];
    header["version"] = h.version;
    header["author"] = utf8FromLatin1(h.author);
    auto& description = header["description"] = nlohmann::ordered_json::array();
    for (const auto& line : h.description) description.push_back(utf8FromLatin1(line));
    header["storedLastObjectCode"] = h.storedLastObjectCode;
    // Codes start at 0, so a last code of 255 means 256 records.
    j["recordCount"] = last + 1;
    auto& records = j["records"] = nlohmann::ordered_json::array();
    // Reported values come from map for the records but from h for the header, as map's own header
    // is not filled here.
    for (int c = 0; c <= last; ++c) {
        const auto& rec = map.records[static_cast<std::size_t>(c)];
        nlohmann::ordered_json r;
        r["code"] = c;
        r["slots"] = rec.imageSlots;
        r["startFrame"] = rec.startFrame;
        auto& actions = r["actions"] = nlohmann::ordered_json::array();
        for (std::size_t a = 0; a < static_cast<std::size_t>(anim::kActionCount); ++a)
            actions.push_back({{"link", rec.link[a]}, {"loopCount", rec.loopCount[a]}, {"speed", rec.speed[a]}});
        records.push_back(std::move(r));
    }
    return j;
}

// Works from the JSON alone, so the keys read here must stay those imlInfo writes; at() throws if
// one is absent.
std::string imlSummary(const std::string& file, const nlohmann::ordered_json& j) {
    std::vector<std::pair<int, int>> sizes;
    for (const auto& img : j.at("images")) sizes.emplace_back(img.at("width").get<int>(), img.at("height").get<int>());
    std::size_t inUse = 0;
    // The comparison adds 0 or 1, so any nonzero flag counts as one entry in use.
    for (const auto& e : j.at("palette")) inUse += e.at("used").get<int>() != 0;
    std::string out =
        file + ": image library (.iml)\n  " + std::to_string(sizes.size()) + (sizes.size() == 1 ? " image" : " images");
    // Without images the line ends after "0 images", with no colon and no list.
    if (!sizes.empty()) out += ": " + kitconv::countedSizes(sizes, "image");
    out += "\n  palette: " + std::to_string(j.at("palette").size()) + " entries, " + std::to_string(inUse) + " in use";
    return out;
}

// Tied to bamInfo's keys in the same way. The record count is never 0, because codes 0 to 240 are
// the least that is read, so count - 1 is a valid code.
std::string bamSummary(const std::string& file, const nlohmann::ordered_json& j) {
    const auto& h = j.at("header");
    const int count = j.at("recordCount").get<int>();
    std::string out = file + ": animation map (.bam), version " + std::to_string(h.at("version").get<int>());
    out += "\n  " + std::to_string(count) + " records (object codes 0 to " + std::to_string(count - 1) + ")";
    out += "\n  last object code stored: " + std::to_string(h.at("storedLastObjectCode").get<int>());
    const std::string author = h.at("author").get<std::string>();
    if (!author.empty()) out += "\n  author: " + author;
    return out;
}

// Constructing these objects is what hands the functions over; nothing else here refers to them.
// Data beginning with IL10 is refused by looksLikeBam, so at most one of the two readers accepts a
// given file, in whichever order they are asked.
const kitconv::Registrar imlReader("iml", imlInfo, imlSummary);
const kitconv::Registrar bamReader("bam", bamInfo, bamSummary);

}  // namespace
