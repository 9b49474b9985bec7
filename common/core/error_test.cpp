/*
 * Checks that error text survives an embedded NUL and that raw bytes are shown as UTF-8 with
 * control bytes escaped.
 */
#include "common/core/error.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

TEST(Error, CarriesEveryByteOfItsText) {
    // The s suffix keeps the literal's full length; built from a plain C string, the text would
    // stop at the NUL.
    const std::string text = "a.map, line 3: '1\0x'"s;
    try {
        throw kit::Error(text);
    } catch (const std::exception& e) {
        EXPECT_EQ(kit::messageOf(e), text);
    }
    EXPECT_EQ(kit::messageOf(std::runtime_error("plain")), "plain");
}

TEST(Error, ShownBytesAreLatin1WithControlBytesInHex) {
    const struct {
        std::string bytes, shown;
    } cases[] = {
        {"1\0x"s, "1\\x00x"},
        {"a\tb\r\n\x1f", "a\\x09b\\x0D\\x0A\\x1F"},
        {"\x7f\x80\x9f", "\\x7F\\x80\\x9F"},
        {"\xa0\xe9\xff", "\xc2\xa0\xc3\xa9\xc3\xbf"},  // no-break space, e acute, y diaeresis
        {"Width= 12", "Width= 12"},
    };
    for (const auto& c : cases) EXPECT_EQ(kit::shownBytes(c.bytes), c.shown) << c.shown;
}
