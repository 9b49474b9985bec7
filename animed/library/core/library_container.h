#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "imagelib/image_library.h"

// The image library container: the library's header, palette and images as read.
class TDGCImages {
public:
    // One image: its header as read and its pixel block (rowStride(width) * height
    // bytes, rows from the top), owned by the container.
    struct ImageEntry {
        imagelib::ImageHeader header;
        const imagelib::ImageBits* bits = nullptr;  // reference into the container
        int width() const { return header.width; }
        int height() const { return header.height; }
    };

    virtual ~TDGCImages() { Clear(); }

    // Frees every image; the rest of the header (magic, palette) stays.
    void Clear();
    // Reads the whole file; on any failure the container is left empty and the error thrown.
    void LoadFromFile(const std::string& name);
    void ReadData(std::span<const std::uint8_t> stream, const std::string& name);
    kit::Bytes WriteData() const;

    int Count() const { return header_.imageCount; }
    // Callers pass 0..Count()-1 only.
    ImageEntry GetImageEntry(int index) const;
    // Deep copy into target.
    virtual void AssignTo(TDGCImages& target) const;

    const imagelib::LibraryHeader& Header() const { return header_; }
    const imagelib::Palette& Palette() const { return header_.palette; }

private:
    imagelib::LibraryHeader header_{{0, 0, 0, 0}, 0, 0, {}};
    std::vector<imagelib::Image> images_;
};
