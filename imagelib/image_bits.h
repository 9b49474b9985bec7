#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

// An image's pixel block. The images of a library that is read share one block holding all
// their pixels, each image a range of it; an image that is changed first takes a copy of its
// own range, so a change never shows in another image. Reads as a vector of bytes does.
namespace imagelib {

class ImageBits {
public:
    ImageBits() = default;
    ImageBits(std::vector<std::uint8_t> bytes)  // NOLINT(google-explicit-constructor): a block is its bytes
        : block_(std::make_shared<std::vector<std::uint8_t>>(std::move(bytes))), size_(block_->size()) {}
    // `size` bytes of a shared block from `offset` on.
    ImageBits(std::shared_ptr<std::vector<std::uint8_t>> block, std::size_t offset, std::size_t size)
        : block_(std::move(block)), offset_(offset), size_(size) {}

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const std::uint8_t* data() const { return block_ ? block_->data() + offset_ : nullptr; }
    std::uint8_t* data() {
        own();
        return block_ ? block_->data() : nullptr;
    }
    const std::uint8_t* begin() const { return data(); }
    const std::uint8_t* end() const { return data() + size_; }
    std::uint8_t* begin() { return data(); }
    std::uint8_t* end() { return data() + size_; }
    std::uint8_t operator[](std::size_t i) const { return data()[i]; }
    std::uint8_t& operator[](std::size_t i) { return data()[i]; }

    void assign(std::size_t n, std::uint8_t value) { *this = ImageBits(std::vector<std::uint8_t>(n, value)); }
    template <class It>
    void assign(It first, It last) {
        *this = ImageBits(std::vector<std::uint8_t>(first, last));
    }
    void resize(std::size_t n) {
        own();
        if (!block_) block_ = std::make_shared<std::vector<std::uint8_t>>();
        block_->resize(n);
        size_ = n;
    }

    friend bool operator==(const ImageBits& a, const ImageBits& b) {
        return a.size_ == b.size_ && (a.size_ == 0 || std::equal(a.begin(), a.end(), b.begin()));
    }
    friend bool operator==(const ImageBits& a, const std::vector<std::uint8_t>& b) {
        return a.size_ == b.size() && (a.size_ == 0 || std::equal(a.begin(), a.end(), b.begin()));
    }
    friend std::ostream& operator<<(std::ostream& out, const ImageBits& bits) {
        out << '{';
        for (std::size_t i = 0; i < bits.size_; ++i) out << (i ? ", " : "") << int{bits[i]};
        return out << '}';
    }

private:
    // A block of its own, exactly its bytes, before anything is changed.
    void own() {
        if (!block_ || (block_.use_count() == 1 && offset_ == 0 && block_->size() == size_)) return;
        const std::uint8_t* from = std::as_const(*this).data();
        block_ = std::make_shared<std::vector<std::uint8_t>>(from, from + size_);
        offset_ = 0;
    }

    std::shared_ptr<std::vector<std::uint8_t>> block_;
    std::size_t offset_ = 0, size_ = 0;
};

}  // namespace imagelib
