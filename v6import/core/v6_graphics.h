#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "common/core/bytes.h"

// The sprite graphics of the sixth game version: a plain run of 16 x 16 sprites, no header.
// ECS sprites have 4 bitplanes (128 bytes), AGA sprites 6 (192 bytes). Plane p sits at byte
// 32*p of its sprite; byte i of a plane holds pixels 8*i .. 8*i+7, most significant bit first,
// and plane 0 is the least significant bit of a pixel's colour index.
namespace v6import {

enum class DecodeMode { ECS, AGA };

constexpr int kSpriteCount = 779;
constexpr int kSpriteSize = 16;
constexpr int kSpritePixelCount = kSpriteSize * kSpriteSize;
constexpr std::size_t kPlaneBytes = 32;
constexpr std::size_t kEcsSpriteBytes = 128;
constexpr std::size_t kAgaSpriteBytes = 192;
constexpr std::size_t kEcsFileBytes = kEcsSpriteBytes * kSpriteCount;  // 99 712
constexpr std::size_t kAgaFileBytes = kAgaSpriteBytes * kSpriteCount;  // 149 568
constexpr int kMaxSpriteNumber = 1000;

constexpr int planesOf(DecodeMode m) { return m == DecodeMode::AGA ? 6 : 4; }
constexpr std::size_t spriteBytesOf(DecodeMode m) { return m == DecodeMode::AGA ? kAgaSpriteBytes : kEcsSpriteBytes; }
constexpr std::size_t fileBytesOf(DecodeMode m) { return m == DecodeMode::AGA ? kAgaFileBytes : kEcsFileBytes; }
// The file name the open dialog offers for each kind.
constexpr const char* fileNameOf(DecodeMode m) { return m == DecodeMode::AGA ? "Gfx-AGA" : "Gfx-ECS"; }

// Colour indices of one sprite, pixel (x, y) at 16*y + x.
using SpritePixels = std::array<std::uint8_t, kSpritePixelCount>;

// Decodes sprite `sprite` of `data` into 16 rows of 16 indices, row y at out + y*stride.
// A sprite that does not lie wholly inside `data` (numbers past the file's last sprite)
// decodes as all 0, so nothing past the buffer is ever read.
void decodeSprite(std::span<const std::uint8_t> data, DecodeMode mode, int sprite, std::uint8_t* out,
                  std::ptrdiff_t stride);
SpritePixels decodeSprite(std::span<const std::uint8_t> data, DecodeMode mode, int sprite);

// The planes of one sprite from its indices (only the low 4 or 6 bits of each are kept).
kit::Bytes encodeSprite(const SpritePixels& pixels, DecodeMode mode);

}  // namespace v6import
