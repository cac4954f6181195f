#include "platform/text/cp437.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Cp437, GlyphsOfKnownCodes) {
    const struct {
        uint8_t code;
        char32_t glyph;
    } cases[] = {
        {0x00, U' '},      {0x01, U'\u263A'}, {0x02, U'\u263B'}, {0x03, U'\u2665'},
        {0x0D, U'\u266A'}, {0x1B, U'\u2190'}, {0x41, U'A'},      {0x7F, U'\u2302'},
        {0x80, U'\u00C7'}, {0x82, U'\u00E9'}, {0xB3, U'\u2502'}, {0xBA, U'\u2551'},
        {0xC4, U'\u2500'}, {0xC9, U'\u2554'}, {0xDA, U'\u250C'}, {0xDB, U'\u2588'},
        {0xE1, U'\u00DF'}, {0xF7, U'\u2248'}, {0xFE, U'\u25A0'}, {0xFF, U'\u00A0'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp437Glyph(c.code), c.glyph) << int(c.code);
        if (c.code >= 0x20 && c.code != 0x7F) {
            EXPECT_EQ(UnicodeToCp437(c.glyph), c.code) << int(c.code);
        }
    }
}

TEST(Cp437, EveryCodeComesBackFromItsGlyph) {
    for (int code = 1; code < 256; ++code) {
        if (code < 0x20 || code == 0x7F) continue;  // these come back as controls instead
        // A full round trip also proves that no two of these codes share a glyph.
        EXPECT_EQ(UnicodeToCp437(Cp437Glyph(uint8_t(code))), code) << code;
    }
}

TEST(Cp437, ControlsAndLookAlikes) {
    EXPECT_EQ(UnicodeToCp437(U'\r'), 0x0D);
    EXPECT_EQ(UnicodeToCp437(U'\x1b'), 0x1B);
    EXPECT_EQ(UnicodeToCp437(U' '), 0x20);
    EXPECT_EQ(UnicodeToCp437(U'\u263A'), 0x01);
    // 0xE1 is shown as U+00DF, but the Greek beta that looks like it is accepted for the same
    // code.
    EXPECT_EQ(UnicodeToCp437(U'\u03B2'), 0xE1);
    EXPECT_EQ(UnicodeToCp437(U'\u20AC'), std::nullopt);  // the euro sign is not in CP437
}

TEST(Cp437, TextForAUtf8TerminalOrLine) {
    // Here 0x01 is a picture and becomes U+263A, whereas the line version below passes ESC, CR and
    // LF through.
    EXPECT_EQ(Cp437GlyphsToUtf8("\xda\xc4\x01"), "\u250C\u2500\u263A");
    // On a line the controls stay controls.
    EXPECT_EQ(Cp437ToUtf8("\x1b[1;33m\xc9\r\n"), "\x1b[1;33m\u2554\r\n");
}

}  // namespace
}  // namespace platform
