#include "platform/text/visible_text.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(VisibleUtf8, ControlsBecomeEscapesAndCp437BecomesUtf8) {
    const struct {
        std::string_view given;
        std::string_view shown;
    } cases[] = {
        {"caller MARY SMITH", "caller MARY SMITH"},
        // A window-title OSC, a bell and a screen clear: nothing a terminal acts on is left.
        {"EVIL\x1b]2;KVTITLE\x07\x1b[2J", "EVIL\\x1b]2;KVTITLE\\x07\\x1b[2J"},
        {std::string_view("\x00\x08\x09\x0a\x0d\x7f", 6), "\\x00\\x08\\x09\\x0a\\x0d\\x7f"},
        // CP437: 0x82 e acute, 0x90 E acute, 0xC9 double box corner, 0xAB one half.
        {"Caf\x82 \x90t\x82 \xC9 \xAB", "Caf\u00e9 \u00c9t\u00e9 \u2554 \u00bd"},
        // UTF-8 from a host path or a message stays as it is; a C1 control in it (U+009B, the
        // one-byte CSI of some terminals) does not.
        {"/srv/bbs/caf\u00e9/DOOR.SYS", "/srv/bbs/caf\u00e9/DOOR.SYS"},
        {"a\u009b2Jb", "a\\u009b2Jb"},
        // A UTF-8 sequence cut short at the end is CP437 bytes (0xC3 a box line).
        {"end \xC3", "end \u251c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VisibleUtf8(c.given), c.shown) << c.given;
}

TEST(VisibleUtf8, TenThousandControlsAreAllShown) {
    std::string flood;
    for (int i = 0; i < 10000; ++i)
        flood.push_back(char(i % 32));
    const std::string shown = VisibleUtf8(flood);
    EXPECT_EQ(shown.size(), flood.size() * 4);
    for (const char byte : shown)
        ASSERT_TRUE(byte >= 0x20 && byte < 0x7F) << int(byte);
}

}  // namespace
}  // namespace platform
