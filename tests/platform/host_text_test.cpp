// Linux text files as CP437 text: UTF-8 decoded when the file is UTF-8, TABs expanded, and
// everything else taken byte for byte as CP437; read from real files.
#include "platform/text/host_text.h"

#include "support/temporary_directory.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

std::string Converted(std::string_view bytes, bool cut_short = false) {
    return HostTextToCp437(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                           cut_short);
}

TEST(HostText, Utf8IsDecodedTabsExpandedAndAnythingElseKeptAsCp437) {
    const struct {
        std::string_view what;
        std::string_view file;
        std::string_view text;
    } cases[] = {
        {"UTF-8", "Caf\xC3\xA9 cr\xC3\xA8me \xE2\x80\x93 \xE2\x94\x82\r\n",
         "Caf\x82 cr\x8Ame ? \xB3\r\n"},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF\xC3\xA9t\xC3\xA9", "\x82t\x82"},
        {"a character past CP437", "\xF0\x9F\x98\x80!", "?!"},
        {"TAB stops every 8 columns", "a\tb\tc\n\tx\r12345678\ty",
         "a       b       c\n        x\r12345678        y"},
        {"a UTF-8 character is one column", "\xC3\xA9\tx", "\x82       x"},
        {"only TABs", "\t\t\t", std::string_view("                        ")},
        {"only TABs on two lines", "\t\n\t\t", "        \n                "},
        {"Latin-1, not UTF-8", "caf\xE9 cr\xE8me", "caf\xE9 cr\xE8me"},
        {"CP437 box lines", "\xDA\xC4\xBF\r\n\xB3 \xB3", "\xDA\xC4\xBF\r\n\xB3 \xB3"},
        {"UTF-8 cut at the end of the file", "Caf\xC3", "Caf\xC3"},
        {"an overlong form", "\xC0\xAF\xC3\xA9", "\xC0\xAF\xC3\xA9"},
        {"ASCII with controls", std::string_view("a\0b\x1A\x7F", 5),
         std::string_view("a\0b\x1A\x7F", 5)},
        {"empty", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Converted(c.file), c.text) << c.what;
}

// The start of a longer file: a character cut where the reading stopped does not make it CP437.
TEST(HostText, AFileReadInPartIsJudgedOnWhatWasRead) {
    EXPECT_EQ(Converted("Caf\xC3\xA9 \xC3", true), "Caf\x82 ");
    EXPECT_EQ(Converted("caf\xE9 ", true), "caf\xE9 ");

    TemporaryDirectory directory;
    WriteFileBytes(directory.PathOf("news.txt"), "\xC3\xA9\xC3\xA9\xC3\xA9\t!");
    std::string text;
    ASSERT_TRUE(ReadHostText("news.txt", 5, text));
    EXPECT_EQ(text, "\x82\x82");
    ASSERT_TRUE(ReadHostText("NEWS.TXT", 100, text));
    EXPECT_EQ(text, "\x82\x82\x82     !");
    EXPECT_FALSE(ReadHostText("missing.txt", 100, text));
}

}  // namespace
}  // namespace platform
