#pragma once
// Baselines and inputs shared by the benchmarks.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>

#include "common/core/bytes.h"

namespace bench {

// n bytes of a fixed pseudo-random sequence (the same in every run).
inline kit::Bytes pseudoRandomBytes(std::size_t n) {
    kit::Bytes data(n);
    std::uint32_t x = 12345;
    for (auto& b : data) {
        x = x * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(x >> 24);
    }
    return data;
}

// Seconds per plain copy of `from` into `to`, over enough rounds to be measurable.
inline double copySeconds(const kit::Bytes& from, kit::Bytes& to, int rounds) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / rounds;
}

}  // namespace bench
