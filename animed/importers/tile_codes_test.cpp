#include "animed/importers/tile_codes.h"

#include <gtest/gtest.h>

#include <string>

using namespace importers;

namespace {

int countKnown(const ByteCodeTable& t) {
    int n = 0;
    for (int b = 0; b < 256; ++b) n += t[static_cast<std::uint8_t>(b)] != kUnknownMarker;
    return n;
}

struct Lookup {
    const ByteCodeTable* table;
    const char* name;
    int code;
    int expected;
};

}  // namespace

TEST(TileCodes, ByteTablesGiveTheirListedCodesAndRangeEnds) {
    const Lookup cases[] = {
        {&Bd4MapCodes, "Bd4MapCodes", 199, kUnknownMarker},
        {&Bd4MapCodes, "Bd4MapCodes", 200, 100},
        {&Bd4MapCodes, "Bd4MapCodes", 201, 101},
        {&Bd4MapCodes, "Bd4MapCodes", 235, 135},
        {&Bd4MapCodes, "Bd4MapCodes", 236, kUnknownMarker},
        {&Bd4MapCodes, "Bd4MapCodes", 0, 3},
        {&Bd4MapCodes, "Bd4MapCodes", 128, 0},
        {&Bd4MapCodes, "Bd4MapCodes", 1, kUnknownMarker},
        {&Bd4MapCodes, "Bd4MapCodes", 255, 68},
        {&Bd4MapCodes, "Bd4MapCodes", 241, 145},
        {&HollinByteCodes, "HollinByteCodes", 48, kUnknownMarker},
        {&HollinByteCodes, "HollinByteCodes", 49, 99},
        {&HollinByteCodes, "HollinByteCodes", 60, 110},
        {&HollinByteCodes, "HollinByteCodes", 85, 135},
        {&HollinByteCodes, "HollinByteCodes", 86, kUnknownMarker},
        {&HollinByteCodes, "HollinByteCodes", 212, 61},
        {&HollinByteCodes, "HollinByteCodes", 0, 0},
        {&HollinByteCodes, "HollinByteCodes", 89, 139},
        {&AbdCharCodes, "AbdCharCodes", 'P', 2},
        {&AbdCharCodes, "AbdCharCodes", 'p', kUnknownMarker},
        {&AbdCharCodes, "AbdCharCodes", 'w', 17},
        {&AbdCharCodes, "AbdCharCodes", 'W', 6},
        {&AbdCharCodes, "AbdCharCodes", 'Z', kUnknownMarker},
        {&AbdCharCodes, "AbdCharCodes", ' ', 0},
        {&SupaplexCodes, "SupaplexCodes", 40, 68},
        {&SupaplexCodes, "SupaplexCodes", 41, kUnknownMarker},
        {&SupaplexCodes, "SupaplexCodes", 17, 151},
        {&SupaplexCodes, "SupaplexCodes", 3, 2},
        {&Bd4YamCodes, "Bd4YamCodes", 23, 8},
        {&Bd4YamCodes, "Bd4YamCodes", 24, 0},
        {&Bd4YamCodes, "Bd4YamCodes", 255, 0},
        {&Bd4YamCodes, "Bd4YamCodes", 12, 1},
        {&BoulderoidCharCodes, "BoulderoidCharCodes", ' ', 0},
        {&BoulderoidCharCodes, "BoulderoidCharCodes", '#', 0},
        {&BoulderoidCharCodes, "BoulderoidCharCodes", 'z', 0},
        {&BoulderoidCharCodes, "BoulderoidCharCodes", 'x', 138},
        {&BoulderoidCharCodes, "BoulderoidCharCodes", 'P', 2},
    };
    for (const Lookup& c : cases)
        EXPECT_EQ((*c.table)[static_cast<std::uint8_t>(c.code)], c.expected) << c.name << "[" << c.code << "]";
    for (char d = '0'; d <= '9'; ++d) EXPECT_EQ(BoulderoidCharCodes[static_cast<std::uint8_t>(d)], 48) << d;
}

TEST(TileCodes, EachTableListsExactlyItsRows) {
    EXPECT_EQ(countKnown(AbdCharCodes), 26);
    EXPECT_EQ(countKnown(SupaplexCodes), 41);
    // 60 single rows and the 36 bytes of the range 200..235.
    EXPECT_EQ(countKnown(Bd4MapCodes), 60 + 36);
    // 50 single rows and the range 49..85; every gap below 38 and the run 38..48 is unknown.
    EXPECT_EQ(countKnown(HollinByteCodes), 50 + 37);
    for (int b : {12, 15, 16, 17, 18, 19, 38, 43, 48, 86, 87, 88})
        EXPECT_EQ(HollinByteCodes[static_cast<std::uint8_t>(b)], kUnknownMarker) << b;

    int textKnown = 0;
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b)
            textKnown += Bd4TextCodes(static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)) != kUnknownMarker;
    EXPECT_EQ(textKnown, 50);

    int boulderoid = 0;
    for (int b = 0; b < 256; ++b) boulderoid += BoulderoidCharCodes[static_cast<std::uint8_t>(b)] != 0;
    EXPECT_EQ(boulderoid, 39);
    for (int b = 24; b < 256; ++b) EXPECT_EQ(Bd4YamCodes[static_cast<std::uint8_t>(b)], 0) << b;
}

TEST(TileCodes, TextCodesCompareBothCharactersExactly) {
    EXPECT_EQ(Bd4TextCodes('W', 'w'), 17);
    EXPECT_EQ(Bd4TextCodes('w', 'w'), kUnknownMarker);
    EXPECT_EQ(Bd4TextCodes('W', 'W'), 6);
    EXPECT_EQ(Bd4TextCodes('"', '"'), 0);
    EXPECT_EQ(Bd4TextCodes(' ', ' '), kUnknownMarker);
    EXPECT_EQ(Bd4TextCodes('.', 'O'), 9);
    EXPECT_EQ(Bd4TextCodes('.', 'o'), 3);
    EXPECT_EQ(Bd4TextCodes('s', 'd'), 74);
    EXPECT_EQ(Bd4TextCodes('d', 's'), kUnknownMarker);
}

TEST(TileCodes, ExportTablesCoverCodesUpTo100AndGiveZeroElsewhere) {
    EXPECT_EQ(Bd4ExportMapCodes[3], 0);
    EXPECT_EQ(Bd4ExportMapCodes[10], 0);
    EXPECT_EQ(Bd4ExportMapCodes[0], 128);
    EXPECT_EQ(Bd4ExportMapCodes[2], 128);
    EXPECT_EQ(Bd4ExportMapCodes[56], 142);
    EXPECT_EQ(Bd4ExportMapCodes[51], 145);
    EXPECT_EQ(Bd4ExportMapCodes[81], 145);
    EXPECT_EQ(Bd4ExportMapCodes[87], 10);
    for (int code : {-1, 101, 135, 255, 1000}) {
        EXPECT_EQ(Bd4ExportMapCodes[code], 0) << code;
        EXPECT_EQ(Bd4ExportYamCodes[code], 0) << code;
    }
    // The yam export is the inverse of the yam import.
    int listed = 0;
    for (int code = 1; code <= 100; ++code) {
        const int b = Bd4ExportYamCodes[code];
        if (b == 0) continue;
        ++listed;
        EXPECT_EQ(Bd4YamCodes[static_cast<std::uint8_t>(b)], code) << code;
    }
    EXPECT_EQ(listed, 23);  // every row but the empty cell's
    // Every listed map export reads back as its own code, but for the four rows that differ.
    for (int code = 0; code <= 100; ++code) {
        const int b = Bd4ExportMapCodes[code];
        if (b == 0 || code == 2 || code == 56 || code == 51 || code == 81) continue;
        EXPECT_EQ(Bd4MapCodes[static_cast<std::uint8_t>(b)], code) << code;
    }
}

TEST(TileCodes, UnknownCodesAskOneLineAndYamBytesKeepTheMarkerAs255) {
    EXPECT_EQ(unknownCodeText("200"), "Onbekend karakter: 200 Exit ?");
    EXPECT_EQ(unknownCodeText("ww"), "Onbekend karakter: ww Exit ?");
    // A text code's bytes as they are: one Latin-1 character each, control bytes in hex.
    EXPECT_EQ(unknownCodeText(std::string("\0\xe9", 2)), "Onbekend karakter: \\x00\xc3\xa9 Exit ?");
    EXPECT_EQ(yamByte(kUnknownMarker), 255);
    EXPECT_EQ(yamByte(HollinByteCodes[12]), 255);
    EXPECT_EQ(yamByte(HollinByteCodes[85]), 135);
}
