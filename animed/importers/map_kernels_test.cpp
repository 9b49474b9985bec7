// Every form of the whole-map translation writes the same cells as the portable one.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

#include "animed/importers/map_cells.h"

using namespace importers;
using namespace importers::detail;

TEST(MapKernels, EveryFormMatchesThePortableOneOnRandomMaps) {
    std::mt19937 rng(2024);
    const ByteCodeTable* tables[] = {&AbdCharCodes, &SupaplexCodes, &Bd4MapCodes, &HollinByteCodes};
    const MapTable prepared[] = {MapTable(AbdCharCodes), MapTable(SupaplexCodes), MapTable(Bd4MapCodes),
                                 MapTable(HollinByteCodes)};
    auto before = std::make_unique<levels::LevelGrid>();
    for (auto& c : before->cells) c = static_cast<std::int32_t>(rng() % 1000) - 500;
    for (MapKernel kernel : availableMapKernels()) {
        SCOPED_TRACE(mapKernelName(kernel));
        for (int round = 0; round < 3000; ++round) {
            const int t = round % 4;
            // Sizes up to 64 x 32 (the readers' own and odd ones), rows wider than the map.
            const int columns = 1 + static_cast<int>(rng() % 64), rows = 1 + static_cast<int>(rng() % 32);
            const std::size_t stride = static_cast<std::size_t>(columns) + rng() % 3;
            // The map is the last thing in its buffer, so that a read past it shows.
            std::vector<std::uint8_t> bytes((rows - 1) * stride + static_cast<std::size_t>(columns));
            // Known bytes mostly; now and then none, or every byte, unknown.
            const unsigned unknownRate = round % 7 == 0 ? 0 : round % 11 == 0 ? 1 : 64;
            for (auto& b : bytes) {
                do b = static_cast<std::uint8_t>(rng());
                while (unknownRate != 1 && (*tables[t])[b] == kUnknownMarker &&
                       (unknownRate == 0 || rng() % unknownRate));
            }
            const MapView map{bytes.data(), stride, columns, rows};
            // The search, counted one by one.
            MapSearch wanted;
            // A byte of the map mostly; byte 0, or nothing, now and then.
            wanted.counted = round % 5 == 0 ? 0 : round % 17 == 0 ? -1 : bytes[rng() % bytes.size()];
            wanted.sought = round % 13 == 0 ? 0 : round % 19 == 0 ? -1 : bytes[rng() % bytes.size()];
            std::size_t count = 0;
            int last = -1;
            for (int y = 0; y < rows; ++y)
                for (int x = 0; x < columns; ++x) {
                    count += wanted.counted >= 0 && map.at(x, y) == wanted.counted;
                    if (map.at(x, y) == wanted.sought) last = y * columns + x;
                }
            for (Unknowns mode : {Unknowns::Write, Unknowns::Refuse}) {
                auto expected = std::make_unique<levels::LevelGrid>(*before);
                auto got = std::make_unique<levels::LevelGrid>(*before);
                const bool e = translateMap(MapKernel::Portable, prepared[t], map, *expected, mode);
                MapSearch found = wanted;
                const bool g = translateMap(kernel, prepared[t], map, *got, mode, &found);
                ASSERT_EQ(e, g) << "round " << round;
                ASSERT_TRUE(*expected == *got) << "round " << round << ", " << columns << " x " << rows;
                ASSERT_EQ(found.count, count) << "round " << round;
                ASSERT_EQ(found.last, last) << "round " << round;
            }
        }
    }
}

TEST(MapKernels, PortableFormTranslatesColumnByColumnAndKeepsTheRest) {
    // 3 x 2 map in rows of 4 bytes: the fourth byte of each row is not part of it.
    const std::uint8_t bytes[] = {'.', 'P', 'r', 'Z', 'd', '?', 'w'};
    const MapView map{bytes, 4, 3, 2};
    auto grid = std::make_unique<levels::LevelGrid>();
    for (auto& c : grid->cells) c = 42;
    for (MapKernel kernel : availableMapKernels()) {
        SCOPED_TRACE(mapKernelName(kernel));
        auto g = std::make_unique<levels::LevelGrid>(*grid);
        EXPECT_TRUE(translateMap(kernel, MapTable(AbdCharCodes), map, *g, Unknowns::Refuse));
        EXPECT_TRUE(*g == *grid);
        EXPECT_TRUE(translateMap(kernel, MapTable(AbdCharCodes), map, *g, Unknowns::Write));
        EXPECT_EQ(g->at(0, 0), 1);
        EXPECT_EQ(g->at(1, 0), 2);
        EXPECT_EQ(g->at(2, 0), 3);
        EXPECT_EQ(g->at(0, 1), 4);
        EXPECT_EQ(g->at(1, 1), kUnknownMarker);
        EXPECT_EQ(g->at(2, 1), 17);
        EXPECT_EQ(g->at(0, 2), 42);
        EXPECT_EQ(g->at(3, 0), 42);
    }
}

TEST(MapKernels, CountByteCountsEveryPlace) {
    std::vector<std::uint8_t> bytes(100, 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) bytes[i] = 5;  // 34 of them
    EXPECT_EQ(countByte(bytes.data(), bytes.size(), 5), 34u);
    EXPECT_EQ(countByte(bytes.data(), bytes.size(), 4), 66u);
    EXPECT_EQ(countByte(bytes.data(), 7, 5), 3u);
    bytes.assign(64, 0x80);
    EXPECT_EQ(countByte(bytes.data(), 64, 0x80), 64u);
    EXPECT_EQ(countByte(bytes.data(), 64, 0), 0u);
}

TEST(MapKernels, EveryVectorFormTheProcessorHasIsOffered) {
    // So that the comparisons above run each form this machine can.
    const auto& kernels = availableMapKernels();
    const auto offered = [&](MapKernel k) { return std::find(kernels.begin(), kernels.end(), k) != kernels.end(); };
    EXPECT_EQ(kernels.front(), MapKernel::Portable);
    EXPECT_EQ(bestMapKernel(), kernels.back());
#if defined(IMPORTERS_AVX2_MAPS)
    EXPECT_EQ(offered(MapKernel::Avx2), static_cast<bool>(__builtin_cpu_supports("avx2")));
#endif
#if defined(IMPORTERS_AVX512_MAPS)
    EXPECT_EQ(offered(MapKernel::Avx512), __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi"));
#endif
}
