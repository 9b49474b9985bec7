/*
 * Loads an image library together with the animation map that lies beside it. The map's path is
 * derived from the library's, and its header is read before its records because the header's
 * stored last code helps decide how many records to read.
 */
#include "animed/render/core/object_sources.h"

#include "common/core/bytes.h"
#include "common/core/file_io.h"

namespace render {

std::filesystem::path animationMapFor(const std::filesystem::path& library) {
    const std::string name = library.filename().string();
    // Exactly four characters are cut, whatever they are; a name of four characters or fewer
    // leaves an empty base, so the map is then ".bam".
    const std::string base = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
    return library.parent_path() / (base + ".bam");
}

std::unique_ptr<ObjectSources> loadObjectSources(const std::filesystem::path& library) {
    auto sources = std::make_unique<ObjectSources>();
    sources->library = imagelib::loadLibrary(library.string());
    const std::filesystem::path mapFile = animationMapFor(library);
    const kit::Bytes data = kit::readFile(mapFile);
    kit::ByteReader reader(data, mapFile.string());
    sources->map.header = anim::readBamHeader(reader);
    anim::readBamRecords(reader, sources->map,
                         anim::recordsToRead(anim::kLastObjectCode, sources->map.header.storedLastObjectCode));
    return sources;
}

}  // namespace render
