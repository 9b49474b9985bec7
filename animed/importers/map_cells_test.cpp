// The whole-map translation against the rule cell by cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

#include "animed/importers/map_cells.h"

using namespace importers;
using namespace importers::detail;

TEST(MapCells, RandomMapsAreTranslatedAndSearchedCellByCell) {
    std::mt19937 rng(2024);
    const ByteCodeTable* tables[] = {&AbdCharCodes, &SupaplexCodes, &Bd4MapCodes, &HollinByteCodes};
    auto before = std::make_unique<levels::LevelGrid>();
    for (auto& c : before->cells) c = static_cast<std::int32_t>(rng() % 1000) - 500;
    for (int round = 0; round < 600; ++round) {
        const ByteCodeTable& table = *tables[round % 4];
        // Sizes up to 64 x 32 (the readers' own and odd ones), rows wider than the map.
        const int columns = 1 + static_cast<int>(rng() % 64), rows = 1 + static_cast<int>(rng() % 32);
        const std::size_t stride = static_cast<std::size_t>(columns) + rng() % 3;
        // The map is the last thing in its buffer, so that a read past it shows.
        std::vector<std::uint8_t> bytes((rows - 1) * stride + static_cast<std::size_t>(columns));
        // Known bytes mostly; now and then none, or every byte, unknown.
        const unsigned unknownRate = round % 7 == 0 ? 0 : round % 11 == 0 ? 1 : 64;
        for (auto& b : bytes) {
            do b = static_cast<std::uint8_t>(rng());
            while (unknownRate != 1 && table[b] == kUnknownMarker && (unknownRate == 0 || rng() % unknownRate));
        }
        const MapView map{bytes.data(), stride, columns, rows};
        MapSearch found;
        // A byte of the map mostly; byte 0, or nothing, now and then.
        found.counted = round % 5 == 0 ? 0 : round % 17 == 0 ? -1 : bytes[rng() % bytes.size()];
        found.sought = round % 13 == 0 ? 0 : round % 19 == 0 ? -1 : bytes[rng() % bytes.size()];
        std::size_t count = 0;
        int last = -1;
        bool unknown = false;
        auto expected = std::make_unique<levels::LevelGrid>(*before);
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x) {
                count += found.counted >= 0 && map.at(x, y) == found.counted;
                if (map.at(x, y) == found.sought) last = y * columns + x;
                expected->at(x, y) = table[map.at(x, y)];
                unknown = unknown || table[map.at(x, y)] == kUnknownMarker;
            }
        for (Unknowns mode : {Unknowns::Write, Unknowns::Refuse}) {
            auto got = std::make_unique<levels::LevelGrid>(*before);
            MapSearch search = found;
            ASSERT_EQ(translateMap(table, map, *got, mode, &search), unknown) << "round " << round;
            const bool written = mode == Unknowns::Write || !unknown;
            ASSERT_TRUE(*got == (written ? *expected : *before))
                << "round " << round << ", " << columns << " x " << rows;
            ASSERT_EQ(search.count, count) << "round " << round;
            ASSERT_EQ(search.last, last) << "round " << round;
        }
    }
}

TEST(MapCells, TranslatesColumnByColumnAndKeepsTheRest) {
    // 3 x 2 map in rows of 4 bytes: the fourth byte of each row is not part of it.
    const std::uint8_t bytes[] = {'.', 'P', 'r', 'Z', 'd', '?', 'w'};
    const MapView map{bytes, 4, 3, 2};
    auto grid = std::make_unique<levels::LevelGrid>();
    for (auto& c : grid->cells) c = 42;
    {
        auto g = std::make_unique<levels::LevelGrid>(*grid);
        EXPECT_TRUE(translateMap(AbdCharCodes, map, *g, Unknowns::Refuse));
        EXPECT_TRUE(*g == *grid);
        EXPECT_TRUE(translateMap(AbdCharCodes, map, *g, Unknowns::Write));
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

TEST(MapCells, CountByteCountsEveryPlace) {
    std::vector<std::uint8_t> bytes(100, 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) bytes[i] = 5;  // 34 of them
    EXPECT_EQ(countByte(bytes.data(), bytes.size(), 5), 34u);
    EXPECT_EQ(countByte(bytes.data(), bytes.size(), 4), 66u);
    EXPECT_EQ(countByte(bytes.data(), 7, 5), 3u);
    bytes.assign(64, 0x80);
    EXPECT_EQ(countByte(bytes.data(), 64, 0x80), 64u);
    EXPECT_EQ(countByte(bytes.data(), 64, 0), 0u);
}
