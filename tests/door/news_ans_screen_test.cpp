// KIVOTA.ANS as a caller's ANSI terminal shows it: fed to libvterm, it gives the same screen of
// text as KIVOTA.ASC, apart from what the two files draw differently on purpose (the header
// rules, 0xF7 in the ASC and 0xF0 in the ANS, and "QWK" spelt "Qwk" in the ANS area header).
// Missing or misplaced escape bytes, or padding counted wrongly around them, show up here as
// shifted text.
#include "door/news_progress.h"

#include "common/data_files.h"
#include "news_board.h"
#include "platform/screen/console.h"

#include <gtest/gtest.h>
#include <vterm.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// CP437 bytes 0x80-0xFF become distinct one-column characters (U+0180-U+01FF), so that the
// terminal keeps every byte apart without a code page table; control bytes stay as they are.
std::string AsUtf8(std::string_view cp437) {
    std::string utf8;
    for (const char c : cp437) {
        const unsigned byte = uint8_t(c);
        if (byte < 0x80) {
            utf8 += c;
            continue;
        }
        const unsigned code_point = 0x100 + byte;
        utf8 += char(0xC0 | code_point >> 6);
        utf8 += char(0x80 | (code_point & 0x3F));
    }
    return utf8;
}

// The screen rows as code points, after feeding the bytes to an 80-column terminal tall
// enough to hold them without scrolling.
std::vector<std::u32string> ShownRows(std::string_view file_bytes, int rows) {
    VTerm* terminal = vterm_new(rows, 80);
    vterm_set_utf8(terminal, 1);
    VTermScreen* screen = vterm_obtain_screen(terminal);
    vterm_screen_reset(screen, 1);
    const std::string utf8 = AsUtf8(file_bytes);
    vterm_input_write(terminal, utf8.data(), utf8.size());

    std::vector<std::u32string> shown;
    for (int row = 0; row < rows; ++row) {
        std::u32string text;
        for (int column = 0; column < 80; ++column) {
            VTermScreenCell cell;
            vterm_screen_get_cell(screen, VTermPos{row, column}, &cell);
            text += cell.chars[0] == 0 ? U' ' : char32_t(cell.chars[0]);
        }
        shown.push_back(text);
    }
    vterm_free(terminal);
    return shown;
}

std::string ReplacedAll(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

TEST(NewsAnsScreen, ShowsTheSameTextAsTheAscFile) {
    TemporaryDirectory directory;
    platform::StartHeadlessConsole();
    WriteFixtureBoard("1", true);
    CompileNewsFilesForCaller(DoorDefaultColors);

    const std::string asc = ReadFileBytes("KIVOTA.ASC");
    const std::string ans = ReadFileBytes("KIVOTA.ANS");
    const std::string asc_as_ans_draws_it =
        ReplacedAll(ReplacedAll(asc, "\xF7", "\xF0"), "QWK Area Reference", "Qwk Area Reference");
    const int rows = int(std::count(asc.begin(), asc.end(), '\n')) + 8;

    const auto asc_rows = ShownRows(asc_as_ans_draws_it, rows);
    const auto ans_rows = ShownRows(ans, rows);
    ASSERT_EQ(asc_rows.size(), ans_rows.size());
    for (size_t row = 0; row < asc_rows.size(); ++row)
        EXPECT_TRUE(asc_rows[row] == ans_rows[row]) << "row " << row;
    // The comparison is about something: the listing reached the screen.
    EXPECT_NE(ans_rows[9].find(U"Cedar Hollow BBS"), std::u32string::npos);
}
