#include "play/core/play_files.h"

#include "common/core/bytes.h"
#include "common/core/error.h"
#include "common/core/file_io.h"
#include "animed/levels/core/native_map.h"

namespace play {

namespace {

constexpr std::size_t kFirstRecord = 16;  // "MirkBoulderMap" and two line feeds

std::string levelText(int n) { return "level " + std::to_string(n); }

bool insideLibrary(const Pictures& p, std::int64_t index) { return index >= 0 && index < p.library.count(); }

}  // namespace

levels::Level readLevel(std::span<const std::uint8_t> data, const std::string& name, int n) {
    if (!levels::isNativeMap(data.first(std::min<std::size_t>(12, data.size()))))
        throw kit::Error(name + " is not a level map");
    if (n < 1 || n > levels::kLevelCount)
        throw kit::Error("There is no " + levelText(n) + ": a map holds levels 1 to " +
                         std::to_string(levels::kLevelCount));
    kit::ByteReader r(data, name);
    r.seek(std::min(kFirstRecord, data.size()));
    levels::Level level;
    for (int k = 1; k <= n; ++k) {
        if (r.atEnd()) {
            const std::string held = k == 2 ? "one level" : std::to_string(k - 1) + " levels";
            throw kit::Error(name + " holds " + held + ", not " + levelText(n));
        }
        const std::string headerWhat = "the header of " + levelText(k);
        const auto header = r.view(levels::kHeaderSize, headerWhat.c_str());
        const int width = header[levels::field::width];
        const int height = header[levels::field::height];
        if (width > levels::kMaxWidth || height > levels::kMaxHeight)
            throw kit::Error(name + ": " + levelText(k) + " is " + std::to_string(width) + " x " +
                             std::to_string(height) + "; a level is at most " + std::to_string(levels::kMaxWidth) +
                             " x " + std::to_string(levels::kMaxHeight));
        const std::string cellsWhat = "the grid of " + levelText(k);
        const auto cells = r.view(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), cellsWhat.c_str());
        if (k < n) continue;
        std::copy(header.begin(), header.end(), level.header.bytes.begin());
        for (int row = 0; row < height; ++row)
            for (int c = 0; c < width; ++c)
                level.grid.at(c, row) = cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                                              static_cast<std::size_t>(c)];
    }
    if (level.header.width() == 0) level.header.setWidth(1);
    if (level.header.height() == 0) level.header.setHeight(1);
    return level;
}

levels::Level loadLevel(const std::filesystem::path& file, int n) {
    const kit::Bytes data = kit::readFile(file);
    return readLevel(data, file.string(), n);
}

Pictures loadPictures(const std::filesystem::path& library) {
    Pictures p;
    p.library = imagelib::loadLibrary(library.string());
    const std::string name = library.filename().string();
    const std::filesystem::path mapFile =
        library.parent_path() / ((name.size() > 4 ? name.substr(0, name.size() - 4) : std::string()) + ".bam");
    try {
        const kit::Bytes data = kit::readFile(mapFile);
        kit::ByteReader reader(data, mapFile.string());
        p.map.header = anim::readBamHeader(reader);
        anim::readBamRecords(reader, p.map,
                             anim::recordsToRead(anim::kLastObjectCode, p.map.header.storedLastObjectCode));
        p.animated = true;
    } catch (const kit::Error& e) {
        p.map = anim::AnimationMap{};
        p.note = e.message() + ". The objects show library image N for code N, without animation.";
    }
    return p;
}

int homeImage(const Pictures& p, int code) {
    if (code < 0 || code >= anim::kRecordCount) return -1;
    const std::int64_t index =
        p.animated ? p.map.records[static_cast<std::size_t>(code)].imageSlots[anim::kHomeSlot] : code;
    return insideLibrary(p, index) ? static_cast<int>(index) : -1;
}

int frameImage(const Pictures& p, int code, int action, int frame) {
    if (!p.animated || code < 0 || code >= anim::kRecordCount || action < 1 || action > anim::kActionCount ||
        frame < 0 || frame >= anim::kFrameCount)
        return homeImage(p, code);
    const std::int64_t index = p.map.records[static_cast<std::size_t>(code)]
                                   .imageSlots[static_cast<std::size_t>(anim::frameSlot(action, frame + 1))];
    return insideLibrary(p, index) ? static_cast<int>(index) : homeImage(p, code);
}

}  // namespace play
