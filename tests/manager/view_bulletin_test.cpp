// The bulletin viewer read cell by cell from the headless screen: the page layout, the pauses
// before the text scrolls away, the countdown, the colours of KIVOTA.CLR (and the file it
// creates), and R at the closing prompt. A run whose key script ends at a wait stops there, so
// the screen shows what the sysop sees while that wait lasts.
#include "manager_fixture.h"

#include "manager/screens/screens.h"
#include "support/recording_speaker.h"
#include "support/scripted_keys.h"

#include <string>

namespace {

// The viewer's colours for a missing KIVOTA.CLR: Stats Description light green, Stats white,
// Box light blue, Shaded blue, Title Text yellow, Main Text light magenta, Delay white.
constexpr uint8_t StatsDescription = 0x0A;
constexpr uint8_t Stats = 0x0F;
constexpr uint8_t Box = 0x09;
constexpr uint8_t Shaded = 0x01;
constexpr uint8_t TitleText = 0x0E;
constexpr uint8_t MainText = 0x0D;
constexpr uint8_t Delay = 0x0F;

class ViewBulletinTest : public ManagerTest {
protected:
    static bool View(std::string_view keys) { return RunScreen(ViewBulletin, keys); }
    static int64_t ElapsedMs() {
        return dynamic_cast<platform::VirtualClock&>(platform::TheClock()).ElapsedMs();
    }
};

std::vector<std::string> NumberedLines(int count) {
    std::vector<std::string> lines;
    for (int line = 1; line <= count; ++line)
        lines.push_back("Line " + std::to_string(line));
    return lines;
}

BulletinRecord Posted(BulletinRecord record, int month, int day, int year) {
    record.PostedMonth = uint16_t(month);
    record.PostedDay = uint16_t(day);
    record.PostedYear = uint16_t(year);
    return record;
}

std::string Padded(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
}

// A whole screen row: the text, then blanks to column 80.
void ExpectRow(int row, std::string_view text) {
    EXPECT_EQ(ScreenText(1, row, 80), Padded(std::string(text), 80)) << "row " << row;
}

// A text row of the box: the shadow, the left edge, a blank, the line to 74 columns, a blank
// and the right edge.
void ExpectTextRow(int row, bool first_row, std::string_view line) {
    ExpectCells(1, row, first_row ? "\xDC" : "\xDB", Shaded);
    ExpectCells(2, row, "\xB3 ", Box);
    ExpectCells(4, row, Padded(std::string(line), 74), MainText);
    ExpectCells(78, row, " \xB3", Box);
    EXPECT_EQ(ScreenText(80, row, 1), " ") << "row " << row;
}

void ExpectTextBoxBottom(int row) {
    ExpectCells(1, row, "\xDB", Shaded);
    ExpectCells(2, row, "\xC0" + std::string(76, '\xC4') + "\xD9", Box);
    ExpectCells(1, row + 1, std::string(77, '\xDF'), Shaded);
}

void ExpectClosingPrompt(int row) {
    ExpectCells(1, row, "[", Box);
    ExpectCells(2, row, "R", TitleText);
    ExpectCells(3, row, "]", Box);
    ExpectCells(4, row, "e-Display ", MainText);
    ExpectCells(14, row, "[", Box);
    ExpectCells(15, row, "ENTER", TitleText);
    ExpectCells(20, row, "]", Box);
    ExpectCells(21, row, " Next", MainText);
}

void ExpectMorePrompt() {
    ExpectCells(1, 25, "<", Box);
    ExpectCells(2, 25, "\xFA", Delay);
    ExpectCells(3, 25, " More ", MainText);
    ExpectCells(9, 25, "\xFA", Delay);
    ExpectCells(10, 25, ">", Box);
}

TEST_F(ViewBulletinTest, PageLayout) {
    WriteBulletinFile(
        {Posted(Bulletin(1, 5, "Ten chars!", {"First line", "Second line"}), 7, 3, 93)});
    EXPECT_FALSE(View("0\r"));

    ExpectCells(1, 1, "   Tag: ", StatsDescription);
    ExpectCells(9, 1, "5", Stats);
    ExpectCells(1, 2, "  Read: ", StatsDescription);
    ExpectCells(9, 2, "One Time Only", Stats);
    ExpectCells(1, 3, "Posted: ", StatsDescription);
    ExpectCells(9, 3, "07-03-93", Stats);
    ExpectRow(4, "");
    // A 10-character title: a box of 15 columns and a shadow of 13.
    ExpectCells(1, 5, " \xDA" + std::string(12, '\xC4') + "\xBF", Box);
    ExpectCells(1, 6, "\xDC", Shaded);
    ExpectCells(2, 6, "\xB3 ", Box);
    ExpectCells(4, 6, "Ten chars!", TitleText);
    ExpectCells(14, 6, " \xB3", Box);
    ExpectCells(1, 7, "\xDB", Shaded);
    ExpectCells(2, 7, "\xC0" + std::string(12, '\xC4') + "\xD9", Box);
    ExpectCells(1, 8, std::string(13, '\xDF'), Shaded);
    ExpectRow(8, std::string(13, '\xDF'));
    ExpectRow(9, "");
    ExpectRow(10, "");
    ExpectCells(1, 11, " \xDA" + std::string(76, '\xC4') + "\xBF", Box);
    ExpectTextRow(12, true, "First line");
    ExpectTextRow(13, false, "Second line");
    ExpectTextBoxBottom(14);
    ExpectRow(16, "");
    ExpectRow(17, "");
    ExpectClosingPrompt(18);
    ExpectRow(18, "[R]e-Display [ENTER] Next");
    // Nothing stands on a background other than black.
    for (int row = 1; row <= 25; ++row)
        for (int column = 1; column <= 80; ++column)
            ASSERT_EQ(AttributeAt(column, row) & 0x70, 0) << column << ", " << row;
}

TEST_F(ViewBulletinTest, ReadModeRow) {
    const struct {
        uint8_t every_logon;
        std::string_view row_2;
    } cases[] = {{0, "  Read: One Time Only"}, {1, "  Read: Every Logon"}, {2, "Posted: 01-01-93"}};
    for (const auto& c : cases) {
        BulletinRecord record = Bulletin(1, 0, "T");
        record.EveryLogon = c.every_logon;
        WriteBulletinFile({record});
        platform::StartHeadlessConsole();
        EXPECT_FALSE(View("0\r"));
        ExpectRow(2, c.row_2);
    }
}

TEST_F(ViewBulletinTest, TheYear2000ShowsAsStored) {
    WriteBulletinFile({Posted(Bulletin(1, 0, "T"), 12, 31, 100)});
    EXPECT_FALSE(View("0\r"));
    ExpectRow(3, "Posted: 12-31-00");
}

TEST_F(ViewBulletinTest, TwelveLinesFitWithoutAPause) {
    WriteBulletinFile({Bulletin(1, 0, "Twelve", NumberedLines(12))});
    EXPECT_FALSE(View("0\r"));
    // Stopped at the closing prompt: the last rows scrolled the screen up by three.
    ExpectClosingPrompt(25);
    ExpectRow(23, "");
    ExpectRow(24, "");
    ExpectTextBoxBottom(21);
    ExpectTextRow(20, false, "Line 12");
    ExpectTextRow(9, true, "Line 1");
    EXPECT_EQ(0, RowShowing(" More "));
}

TEST_F(ViewBulletinTest, ThirteenLinesPauseOnceWhenTheScreenIsFull) {
    WriteBulletinFile({Bulletin(1, 0, "Thirteen", NumberedLines(13))});
    EXPECT_FALSE(View("0\r"));
    // The pause comes after the 13th line, before the bottom edge.
    ExpectTextRow(12, true, "Line 1");
    ExpectTextRow(24, false, "Line 13");
    ExpectMorePrompt();
    ExpectRow(25, "<\xFA More \xFA>");
    ExpectRow(1, "   Tag: 0");

    platform::StartHeadlessConsole();
    EXPECT_FALSE(View("0\r "));
    // The prompt was erased and the bottom edge took its row.
    ExpectTextRow(20, false, "Line 13");
    ExpectTextBoxBottom(21);
    ExpectClosingPrompt(25);
    EXPECT_EQ(0, RowShowing(" More "));
}

TEST_F(ViewBulletinTest, ThirtySixLinesPauseAfterLines13And36) {
    WriteBulletinFile({Bulletin(1, 0, "Long", NumberedLines(36))});
    EXPECT_FALSE(View("0\r"));
    ExpectTextRow(24, false, "Line 13");
    ExpectMorePrompt();

    platform::StartHeadlessConsole();
    EXPECT_FALSE(View("0\r "));
    // 23 more rows: lines 14 to 36 fill rows 2 to 24, line 13 has scrolled up to row 1.
    ExpectTextRow(1, false, "Line 13");
    ExpectTextRow(2, false, "Line 14");
    ExpectTextRow(24, false, "Line 36");
    ExpectMorePrompt();

    platform::StartHeadlessConsole();
    EXPECT_FALSE(View("0\r  "));
    ExpectTextRow(20, false, "Line 36");
    ExpectTextBoxBottom(21);
    ExpectClosingPrompt(25);

    platform::StartHeadlessConsole();
    EXPECT_TRUE(View("0\r   ")) << "the third key after the number ends the viewing";
}

TEST_F(ViewBulletinTest, EmptyTextPutsTheBottomEdgeOnTheFirstRow) {
    BulletinRecord record = Bulletin(1, 0, "Empty", {});
    record.Lines[0].SetText("/S");
    WriteBulletinFile({record});
    EXPECT_FALSE(View("0\r"));
    ExpectCells(1, 12, "\xDC", Shaded);
    ExpectCells(2, 12, "\xB3 ", Box);
    ExpectCells(4, 12, "\xDB", Shaded);
    // The bottom edge runs past column 80 and its last two cells wrap to the next row.
    ExpectCells(5, 12, "\xC0" + std::string(75, '\xC4'), Box);
    ExpectCells(1, 13, "\xC4\xD9", Box);
    ExpectCells(1, 14, std::string(77, '\xDF'), Shaded);
    ExpectClosingPrompt(17);
}

TEST_F(ViewBulletinTest, AFullLineReachesColumn79AndTheEdgeStaysThere) {
    const std::string full(74, 'x');
    BulletinRecord record = Bulletin(1, 0, "Wide", {full, "y"});
    // A length byte beyond the 74 characters of a line is read as 74, so no stored line can
    // push the right edge further out.
    record.Lines[1].Bytes()[0] = 90;
    std::fill(record.Lines[1].Bytes().begin() + 1, record.Lines[1].Bytes().end(), uint8_t('y'));
    WriteBulletinFile({record});
    EXPECT_FALSE(View("0\r"));
    ExpectTextRow(12, true, full);
    ExpectTextRow(13, false, std::string(74, 'y'));
    ExpectTextBoxBottom(14);
}

TEST_F(ViewBulletinTest, CountdownTakesTenSecondsBeforeThePrompt) {
    BulletinRecord record = Bulletin(1, 0, "Wait");
    record.EndDelay = 1;
    WriteBulletinFile({record});
    EXPECT_FALSE(View("0\r"));
    EXPECT_EQ(ElapsedMs(), 10000);
    ExpectTextBoxBottom(13);
    ExpectRow(15, "");
    ExpectCells(1, 16, "Read This  1...   2...   3...   4...   5...   ", Delay);
    ExpectRow(17, "");
    ExpectClosingPrompt(18);
}

TEST_F(ViewBulletinTest, WithoutCountdownThePromptFollowsTheShadow) {
    WriteBulletinFile({Bulletin(1, 0, "Quick")});
    EXPECT_FALSE(View("0\r"));
    EXPECT_EQ(ElapsedMs(), 0);
    ExpectTextBoxBottom(13);
    ExpectRow(15, "");
    ExpectRow(16, "");
    ExpectClosingPrompt(17);
}

TEST_F(ViewBulletinTest, RShowsTheBulletinAgainAndAnyOtherKeyReturns) {
    BulletinRecord record = Bulletin(1, 0, "Again");
    record.EndDelay = 1;
    WriteBulletinFile({record});
    const struct {
        std::string_view closing_keys;
        int64_t countdown_ms;
    } cases[] = {{"\r", 10000}, {"x", 10000}, {"\x1b", 10000}, {"R\r", 20000}, {"rR\r", 30000}};
    for (const auto& c : cases) {
        platform::StartHeadlessConsole();
        const int64_t before = ElapsedMs();
        EXPECT_TRUE(View("0\r" + std::string(c.closing_keys))) << c.closing_keys;
        EXPECT_EQ(ElapsedMs() - before, c.countdown_ms) << c.closing_keys;
    }
}

TEST_F(ViewBulletinTest, ColoursComeFromKivotaClr) {
    // Stats Description 2, Stats 3, Box 4, Shaded 5, Title Text 6, Main Text 11,
    // Text Background 1 (not used here), Delay 142 (blinking yellow).
    WriteFileBytes("KIVOTA.CLR",
                   std::string("\x02\0\x03\0\x04\0\x05\0\x06\0\x0B\0\x01\0\x8E\0", 16));
    BulletinRecord record = Bulletin(1, 0, "Hue", NumberedLines(13));
    record.EndDelay = 1;
    WriteBulletinFile({record});
    EXPECT_FALSE(View("0\r"));
    ExpectCells(1, 1, "   Tag: ", 0x02);
    ExpectCells(9, 1, "0", 0x03);
    ExpectCells(1, 5, " \xDA\xC4\xC4\xC4\xC4\xC4\xBF", 0x04);
    ExpectCells(1, 6, "\xDC", 0x05);
    ExpectCells(4, 6, "Hue", 0x06);
    ExpectCells(4, 12, Padded("Line 1", 74), 0x0B);
    ExpectCells(1, 25, "<", 0x04);
    ExpectCells(2, 25, "\xFA", 0x8E);
    ExpectCells(3, 25, " More ", 0x0B);

    platform::StartHeadlessConsole();
    EXPECT_FALSE(View("0\r "));
    ExpectCells(1, 23, "Read This  1...   2...   3...   4...   5...   ", 0x8E);
    ExpectCells(2, 25, "R", 0x06);
    ExpectCells(4, 25, "e-Display ", 0x0B);
    EXPECT_EQ(ReadFileBytes("KIVOTA.CLR"),
              std::string("\x02\0\x03\0\x04\0\x05\0\x06\0\x0B\0\x01\0\x8E\0", 16))
        << "the viewer only reads an existing KIVOTA.CLR";
}

TEST_F(ViewBulletinTest, MissingKivotaClrIsCreatedWithTheViewersColours) {
    WriteBulletinFile({Bulletin(1, 0, "T")});
    EXPECT_FALSE(View("0\r"));
    EXPECT_EQ(ReadFileBytes("KIVOTA.CLR"),
              std::string("\x0A\0\x0F\0\x09\0\x01\0\x0E\0\x0D\0\x00\0\x0F\0", 16));
}

TEST_F(ViewBulletinTest, NothingChosenOrADeletedBulletinReturnsAtOnce) {
    WriteBulletinFile({Bulletin(1, 0, "Live"), Bulletin(0, EmptySlot, "Gone")});
    for (std::string_view keys : {"\r", "q", "1\r", "7\r", "12"}) {
        platform::StartHeadlessConsole();
        EXPECT_TRUE(View(keys)) << keys;
        ExpectCells(29, 1, "\xC4\xCD\xCD ", 0x08);
        ExpectCells(33, 1, "View News Bulletin", 0x0E);
        EXPECT_EQ(0, RowShowing("Tag: ")) << keys;
    }
}

TEST_F(ViewBulletinTest, MissingKivotaDatShowsTheNotice) {
    QueueText("\r");
    ViewBulletin();
    EXPECT_EQ(ScreenText(1, 1, 26), "File Not Found: KIVOTA.DAT");
    EXPECT_EQ(LastTone().frequency_hz, 500);
    EXPECT_EQ(LastTone().duration_ms, 500);
    EXPECT_FALSE(PathExists("KIVOTA.CLR"));
}

}  // namespace
