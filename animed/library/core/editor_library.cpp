/*
 * Keeps an image library in memory for editing: it is read and saved through imagelib, and images
 * are added, taken out or put back. An added bitmap goes through convertBitmap, which rewrites its
 * pixels as indexes into the library's palette and may add colours to that palette on the way. All
 * images share this one palette, so a change to an entry in use recolours earlier images too.
 * Operations that change the image list set the header's count again afterwards.
 */
#include "animed/library/core/editor_library.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <limits>
#include <optional>

#include "animed/library/core/palette_tools.h"
#include "common/core/error.h"
#include "common/core/file_io.h"

namespace library {

namespace {

// Widest image whose row stride the library format's arithmetic holds in 32 bits.
constexpr std::int64_t kMaxImageWidth = (std::numeric_limits<std::int32_t>::max() - 31) / 8;

// Letter case is ignored, so "il10" passes as well. The caller must make sure that there are at
// least 4 bytes.
bool isLibraryMagic(std::span<const std::uint8_t> data) {
    static const char magic[4] = {'I', 'L', '1', '0'};
    for (std::size_t i = 0; i < 4; ++i)
        if (std::toupper(data[i]) != magic[i]) return false;
    return true;
}

// Code points of a UTF-8 text as single bytes; anything above 255 (or broken) becomes '?'.
std::string latin1FromUtf8(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many bytes follow it; -1 marks one that cannot begin a
        // character, such as a stray continuation byte.
        int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
            out += '?';
            ++i;
            continue;
        }
        // The shifted mask keeps the lead byte's own value bits. For C3 BC it is 0x1F, which
        // leaves 3, and (3 << 6) | 0x3C gives 0xFC.
        std::uint32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((d & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Only the lead byte is used up, so what follows is looked at again: C3 followed by 'a'
        // gives "?a", not a lost letter.
        if (!ok) {
            out += '?';
            ++i;
            continue;
        }
        out += cp <= 0xFF ? static_cast<char>(cp) : '?';
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}  // namespace

void resetLibrary(EditorLibrary& lib) {
    lib.images.clear();
    lib.header.magic = {'I', 'L', '1', '0'};
    lib.header.imageCount = 0;
    lib.header.reserved = 0;
    resetPalette(lib.header.palette, true);
    lib.header.palette[0].used = 1;
}

EditorLibrary readEditorLibrary(std::span<const std::uint8_t> data, const std::string& name) {
    // Data shorter than the signature cannot be judged here and goes on to imagelib::readLibrary.
    if (data.size() >= 4 && !isLibraryMagic(data)) throw kit::Error("Invalid Image Library");
    if (data.size() >= 8) {
        kit::ByteReader r(data, name);
        r.skip(4);
        // Bytes 4 to 7 are the signed image count. A negative one gets the same message as a wrong
        // signature, before the library reader sees it.
        if (r.i32le() < 0) throw kit::Error("Invalid Image Library");
    }
    EditorLibrary lib = imagelib::readLibrary(data, name);
    lib.header.imageCount = lib.count();
    return lib;
}

EditorLibrary loadEditorLibrary(const std::string& path) {
    const kit::Bytes data = kit::readFile(path);
    return readEditorLibrary(data, path);
}

std::string imageNameFromPath(const std::string& path) {
    // The extension is everything from the last dot of the file name, also when the name
    // starts with it (".bmp" has the empty name).
    std::string file = std::filesystem::path(path).filename().string();
    if (const std::size_t dot = file.rfind('.'); dot != std::string::npos) file.resize(dot);
    // Converted before the cut, so the limit counts characters and cannot split a multi-byte one.
    std::string name = latin1FromUtf8(file);
    if (name.size() > static_cast<std::size_t>(imagelib::kMaxNameLength)) name.resize(imagelib::kMaxNameLength);
    return name;
}

imagelib::Image convertBitmap(imagelib::Palette& palette, const Bitmap8& bitmap, const std::string& name,
                              Transparency transparency, const std::function<void(int row)>& rowDone) {
    const int width = bitmap.width();
    const int rows = bitmap.rows();
    if (width > kMaxImageWidth) throw kit::Error(name + " is too wide for an image library");
    const std::size_t stride = static_cast<std::size_t>(rowStride(width));
    // The pixel buffer's size is a separate field from width and height, and the loops below trust
    // it. This check and the allocation of the new buffer come before the first palette change, so
    // a failure in either leaves the palette as it was.
    if (width < 0 || rows < 0 || bitmap.bits.size() < stride * static_cast<std::size_t>(rows))
        throw kit::Error(name + " holds fewer pixels than its size");

    imagelib::Image img;
    img.header.width = width;
    img.header.height = rows;
    const std::size_t n = std::min<std::size_t>(name.size(), imagelib::kMaxNameLength);
    img.header.nameLength = static_cast<std::uint8_t>(n);
    std::copy_n(name.begin(), n, img.header.nameBytes.begin());
    // The loops write only width bytes per row, so this fill is what sets the padding to 0.
    img.bits.assign(stride * static_cast<std::size_t>(rows), 0);

    // A source value maps to the same index every time it comes back: once its colour has
    // been found or added it is found again, and a full palette does not change. So each
    // value is looked up once, at its first pixel, which keeps the order of additions.
    std::array<std::optional<std::uint8_t>, 256> mapped{};
    for (int y = 0; y < rows; ++y) {
        const std::uint8_t* src = bitmap.bits.data() + static_cast<std::size_t>(y) * stride;
        std::uint8_t* dst = img.bits.data() + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t v = src[x];
            // Tested ahead of the lookup, so the transparent value does not add its colour to the
            // palette.
            if (transparency.on && v == transparency.value) {
                dst[x] = 0;
                continue;
            }
            auto& m = mapped[v];
            if (!m) {
                const RgbQuad& c = bitmap.info.colors[v];
                m = static_cast<std::uint8_t>(findOrAddColor(palette, c.red, c.green, c.blue).index);
            }
            dst[x] = *m;
        }
        if (rowDone) rowDone(y);
    }
    return img;
}

int addImage(EditorLibrary& lib, const Bitmap8& bitmap, const std::string& name, Transparency transparency,
             const std::function<void(int row)>& rowDone) {
    // Converted completely before the list is touched, so a throw here leaves the images and their
    // count unchanged.
    imagelib::Image img = convertBitmap(lib.header.palette, bitmap, name, transparency, rowDone);
    lib.images.push_back(std::move(img));
    lib.header.imageCount = lib.count();
    return lib.count() - 1;
}

// The image taken out is simply dropped.
bool removeImage(EditorLibrary& lib, int index) { return takeImage(lib, index).has_value(); }

std::optional<imagelib::Image> takeImage(EditorLibrary& lib, int index) {
    if (index < 0 || index >= lib.count()) return std::nullopt;
    imagelib::Image taken = std::move(lib.images[static_cast<std::size_t>(index)]);
    // Later images move down, so indexes above this one that a caller still holds are one too
    // high.
    lib.images.erase(lib.images.begin() + index);
    lib.header.imageCount = lib.count();
    return taken;
}

bool insertImage(EditorLibrary& lib, int index, imagelib::Image image) {
    // An index equal to the count is allowed, unlike in takeImage: the last image, once taken out,
    // had exactly that index and must be able to go back.
    if (index < 0 || index > lib.count()) return false;
    lib.images.insert(lib.images.begin() + index, std::move(image));
    lib.header.imageCount = lib.count();
    return true;
}

void saveEditorLibrary(const std::string& path, const EditorLibrary& lib) { imagelib::saveLibrary(path, lib); }

}  // namespace library
