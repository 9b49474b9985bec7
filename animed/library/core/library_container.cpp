/*
 * Keeps a parsed image library in memory and converts it to and from file bytes. Loading clears
 * the container, parses into a temporary and takes over its header and images; writing sends
 * copies of both to the library writer. Count() reads the header while the images sit in a vector,
 * so the two counts must be kept equal.
 */
#include "animed/library/core/library_container.h"

#include <new>

#include "common/core/error.h"
#include "common/core/file_io.h"

void TDGCImages::Clear() {
    images_.clear();
    images_.shrink_to_fit();
    header_.imageCount = 0;
}

void TDGCImages::ReadData(std::span<const std::uint8_t> stream, const std::string& name) {
    Clear();
    try {
        imagelib::ImageLibrary lib = imagelib::readLibrary(stream, name);
        header_ = lib.header;
        images_ = std::move(lib.images);
        header_.imageCount = static_cast<std::int32_t>(images_.size());
    } catch (const std::bad_alloc&) {
        Clear();
        throw kit::Error("TDGCImage: GemMem Failed for ImgHdr.Bits");
    } catch (...) {
        Clear();
        throw;
    }
}

void TDGCImages::LoadFromFile(const std::string& name) {
    Clear();
    kit::Bytes data = kit::readFile(name);
    ReadData(data, name);
}

kit::Bytes TDGCImages::WriteData() const {
    imagelib::ImageLibrary lib;
    lib.header = header_;
    lib.images = images_;
    return imagelib::writeLibrary(lib);
}

TDGCImages::ImageEntry TDGCImages::GetImageEntry(int index) const {
    const auto& img = images_.at(static_cast<std::size_t>(index));
    // Points into images_, so the entry is good only until the container is cleared, reloaded or
    // assigned to.
    return ImageEntry{img.header, &img.bits};
}

void TDGCImages::AssignTo(TDGCImages& target) const {
    if (&target == this) return;
    target.Clear();
    if (Count() == 0) return;  // the target keeps its own header and palette
    try {
        target.images_ = images_;
        target.header_ = header_;
    } catch (const std::bad_alloc&) {
        target.Clear();
        throw kit::Error("TDGCImages.AssignTo failed");
    }
}
