/*
 * Turns level files and picture libraries into data for play, and object codes into library image
 * indexes. loadLevel hands a file's bytes to readLevel, which tells a test level from a native map
 * by content. loadPictures fills a Pictures once, and homeImage and frameImage then look codes up
 * in it, giving -1 when there is nothing to draw.
 */
#include "play/core/play_files.h"

#include <memory>

#include "animed/levels/core/native_map.h"
#include "common/core/bytes.h"
#include "common/core/error.h"
#include "common/core/file_io.h"

namespace play {

namespace {

std::string levelText(int n) { return "level " + std::to_string(n); }

bool insideLibrary(const Pictures& p, std::int64_t index) { return index >= 0 && index < p.library.count(); }

}  // namespace

levels::Level readLevel(std::span<const std::uint8_t> data, const std::string& name, int n) {
    // The number is checked before the data, so level 0 gets this message even for a file that
    // holds one level.
    if (n < 1 || n > levels::kLevelCount)
        throw kit::Error("There is no " + levelText(n) + ": a map holds levels 1 to " +
                         std::to_string(levels::kLevelCount));
    if (levels::isTestLevel(data)) {
        if (n != 1) throw kit::Error(name + " holds one level, not " + levelText(n));
        levels::Level level;
        levels::readTestLevel(data, name, level);
        return level;
    }
    // A file shorter than 12 bytes passes what it has, since first() must not be asked for more
    // than the span holds.
    if (!levels::isNativeMap(data.first(std::min<std::size_t>(12, data.size()))))
        throw kit::Error(name + " is not a native level map");
    const auto set = std::make_unique<levels::LevelSet>();
    levels::readNativeMap(data, name, *set);
    return set->level(n);
}

levels::Level loadLevel(const std::filesystem::path& file, int n) {
    const kit::Bytes data = kit::readFile(file);
    return readLevel(data, file.string(), n);
}

Pictures loadPictures(const std::filesystem::path& library) {
    Pictures p;
    p.library = imagelib::loadLibrary(library.string());
    const std::string name = library.filename().string();
    // The last four characters give way to ".bam"; a name of four or fewer leaves just ".bam".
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
        // A read that fails midway may have filled some records, so the map starts afresh.
        // `animated` is still false, being set only after the last read.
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
    // Callers count frames from 0 and frameSlot from 1, hence frame + 1 below.
    if (!p.animated || code < 0 || code >= anim::kRecordCount || action < 1 || action > anim::kActionCount ||
        frame < 0 || frame >= anim::kFrameCount)
        return homeImage(p, code);
    const std::int64_t index = p.map.records[static_cast<std::size_t>(code)]
                                   .imageSlots[static_cast<std::size_t>(anim::frameSlot(action, frame + 1))];
    return insideLibrary(p, index) ? static_cast<int>(index) : homeImage(p, code);
}

}  // namespace play
