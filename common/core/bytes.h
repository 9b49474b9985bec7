/*
 * Reads and builds binary data in memory, with little-endian and big-endian numbers. ByteReader
 * moves a position through bytes it borrows, while ByteWriter appends to a vector of its own.
 * Signed values go through the unsigned calls and are cast, so both share one byte order rule.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kit {

using Bytes = std::vector<std::uint8_t>;

// Bounds-checked reading of a byte block. Every read past the end throws
// kit::Error "<name> ends before <what> is complete".
class ByteReader {
public:
    // The span owns nothing: the bytes must outlive the reader and must not be reallocated
    // meanwhile. The name is held as the reader's own string.
    ByteReader(std::span<const std::uint8_t> data, std::string name);

    std::size_t pos() const { return pos_; }
    std::size_t size() const { return data_.size(); }
    // Relies on pos_ never passing the size; the unsigned subtraction would otherwise wrap to a
    // huge count.
    std::size_t remaining() const { return data_.size() - pos_; }
    bool atEnd() const { return pos_ >= data_.size(); }
    const std::string& name() const { return name_; }

    void seek(std::size_t pos, const char* what = "the data");
    void skip(std::size_t n, const char* what = "the data");
    // Throws unless n more bytes are there; for checking sizes before allocating.
    void require(std::size_t n, const char* what) const;

    std::uint8_t u8(const char* what = "the data");
    std::int8_t i8(const char* what = "the data") { return static_cast<std::int8_t>(u8(what)); }
    std::uint16_t u16le(const char* what = "the data");
    std::uint32_t u32le(const char* what = "the data");
    std::int32_t i32le(const char* what = "the data") { return static_cast<std::int32_t>(u32le(what)); }
    std::uint16_t u16be(const char* what = "the data");
    std::uint32_t u32be(const char* what = "the data");
    void read(std::uint8_t* out, std::size_t n, const char* what = "the data");
    Bytes bytes(std::size_t n, const char* what = "the data");
    // The result is a span, not a copy to keep: it is valid only while the bytes it points to are.
    std::span<const std::uint8_t> view(std::size_t n, const char* what = "the data");

private:
    [[noreturn]] void fail(const char* what) const;
    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
    std::string name_;
};

// Appending writer for binary files.
class ByteWriter {
public:
    ByteWriter() = default;
    explicit ByteWriter(std::size_t reserve) { out_.reserve(reserve); }

    void u8(std::uint8_t v) { out_.push_back(v); }
    void u16le(std::uint16_t v);
    void u32le(std::uint32_t v);
    void i32le(std::int32_t v) { u32le(static_cast<std::uint32_t>(v)); }
    void u16be(std::uint16_t v);
    void u32be(std::uint32_t v);
    // p must not point into this writer's own bytes, as vector::insert does not allow a range from
    // the vector itself.
    void write(const std::uint8_t* p, std::size_t n) { out_.insert(out_.end(), p, p + n); }
    void write(std::span<const std::uint8_t> s) { write(s.data(), s.size()); }
    void zeros(std::size_t n) { out_.insert(out_.end(), n, 0); }
    std::size_t size() const { return out_.size(); }

    const Bytes& bytes() const { return out_; }
    // Moves the buffer out without copying, which leaves the writer empty, so read size() first if
    // it is needed.
    Bytes take() { return std::move(out_); }

private:
    Bytes out_;
};

}  // namespace kit
