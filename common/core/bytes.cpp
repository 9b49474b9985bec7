/*
 * Implements the bounds-checked reader and the growing writer in both byte orders. Each read first
 * calls require, which throws through fail, and moves the position only afterwards, so a failed
 * read leaves the reader where it was.
 */
#include "common/core/bytes.h"

#include <cstring>

#include "common/core/error.h"

namespace kit {

ByteReader::ByteReader(std::span<const std::uint8_t> data, std::string name) : data_(data), name_(std::move(name)) {}

void ByteReader::fail(const char* what) const { throw Error(name_ + " ends before " + what + " is complete"); }

void ByteReader::require(std::size_t n, const char* what) const {
    // Comparing with what remains, not adding n to the position, keeps a huge n from wrapping
    // round; the position never exceeds the size, so the subtraction cannot wrap either.
    if (n > remaining()) fail(what);
}

void ByteReader::seek(std::size_t pos, const char* what) {
    // Seeking exactly to the end is allowed; the next read of a byte or more then throws.
    if (pos > data_.size()) fail(what);
    pos_ = pos;
}

void ByteReader::skip(std::size_t n, const char* what) {
    require(n, what);
    pos_ += n;
}

std::uint8_t ByteReader::u8(const char* what) {
    require(1, what);
    return data_[pos_++];
}

std::uint16_t ByteReader::u16le(const char* what) {
    require(2, what);
    std::uint16_t v = static_cast<std::uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
    pos_ += 2;
    return v;
}

std::uint32_t ByteReader::u32le(const char* what) {
    require(4, what);
    // Each byte is widened to unsigned before shifting, since a top byte of 0x80 or more shifted
    // by 24 would not fit a signed int.
    std::uint32_t v = std::uint32_t(data_[pos_]) | (std::uint32_t(data_[pos_ + 1]) << 8) |
                      (std::uint32_t(data_[pos_ + 2]) << 16) | (std::uint32_t(data_[pos_ + 3]) << 24);
    pos_ += 4;
    return v;
}

std::uint16_t ByteReader::u16be(const char* what) {
    require(2, what);
    std::uint16_t v = static_cast<std::uint16_t>((data_[pos_] << 8) | data_[pos_ + 1]);
    pos_ += 2;
    return v;
}

std::uint32_t ByteReader::u32be(const char* what) {
    require(4, what);
    std::uint32_t v = (std::uint32_t(data_[pos_]) << 24) | (std::uint32_t(data_[pos_ + 1]) << 16) |
                      (std::uint32_t(data_[pos_ + 2]) << 8) | std::uint32_t(data_[pos_ + 3]);
    pos_ += 4;
    return v;
}

void ByteReader::read(std::uint8_t* out, std::size_t n, const char* what) {
    require(n, what);
    // An empty read may come with null pointers, which memcpy does not accept even for zero bytes.
    if (n) std::memcpy(out, data_.data() + pos_, n);
    pos_ += n;
}

Bytes ByteReader::bytes(std::size_t n, const char* what) {
    // Checking first means an oversized count throws before memory is allocated for it.
    require(n, what);
    Bytes b(data_.begin() + static_cast<std::ptrdiff_t>(pos_), data_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
    pos_ += n;
    return b;
}

std::span<const std::uint8_t> ByteReader::view(std::size_t n, const char* what) {
    require(n, what);
    // Nothing is copied: the span points into the caller's block and is valid only as long as that
    // is.
    auto s = data_.subspan(pos_, n);
    pos_ += n;
    return s;
}

void ByteWriter::u16le(std::uint16_t v) {
    // The cast keeps the low byte, so 0x1234 goes out as 0x34, then 0x12.
    out_.push_back(static_cast<std::uint8_t>(v));
    out_.push_back(static_cast<std::uint8_t>(v >> 8));
}

void ByteWriter::u32le(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void ByteWriter::u16be(std::uint16_t v) {
    out_.push_back(static_cast<std::uint8_t>(v >> 8));
    out_.push_back(static_cast<std::uint8_t>(v));
}

void ByteWriter::u32be(std::uint32_t v) {
    for (int i = 3; i >= 0; --i) out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace kit
