// The colour configuration: KIVOTA.CLR created, stepped, reset and saved (its 16 bytes read
// back), the menu, the legend and the live sample read from the headless screen.
#include "manager_fixture.h"

#include "manager/screens/screens.h"

#include <cstdio>
#include <string>

namespace {

using ColorConfigurationTest = ManagerTest;

// Eight little-endian words, as KIVOTA.CLR holds them.
std::string ColorBytes(std::initializer_list<int> colors) {
    // The low byte of each word comes first: 10 becomes 0A 00.
    std::string bytes;
    for (int color : colors) {
        bytes += char(color & 0xFF);
        bytes += char(color >> 8);
    }
    return bytes;
}

const std::string DoorDefaults = ColorBytes({10, 15, 9, 1, 15, 14, 0, 13});
// Differs from the door's set in the fifth, sixth and eighth words, so the saved bytes tell which
// of the two was written.
const std::string ResetColors = ColorBytes({10, 15, 9, 1, 14, 13, 0, 15});

TEST_F(ColorConfigurationTest, FirstUseCreatesTheDoorsSetAndQSavesItUnchanged) {
    // RunScreen gives false when the keys run out while the screen is still waiting, and true when
    // the screen ended by itself. With no keys at all, the file can only come from entering the
    // screen.
    EXPECT_FALSE(RunScreen(ColorConfiguration, ""));
    EXPECT_EQ(ReadFileBytes("KIVOTA.CLR"), DoorDefaults) << "created on entry";
    platform::StartHeadlessConsole();
    EXPECT_TRUE(RunScreen(ColorConfiguration, "Q"));
    EXPECT_EQ(ReadFileBytes("KIVOTA.CLR"), DoorDefaults);
}

TEST_F(ColorConfigurationTest, Menu) {
    // The keys in front of q are neither commands nor echoed, so q must stand directly after the
    // prompt in column 12.
    EXPECT_TRUE(RunScreen(ColorConfiguration, "xZ1\rq"));
    ExpectCells(1, 1, std::string(26, ' ') + "\xC4\xCD\xCD ", 0x08);
    ExpectCells(31, 1, "Color Configuration", 0x0E);
    ExpectCells(1, 4, " A.  Change Color Settings", 0x09);
    ExpectCells(1, 5, " B.  Reset Colors To Default", 0x09);
    EXPECT_EQ(ScreenText(1, 6, 80), std::string(80, ' '));
    ExpectCells(1, 7, " Q.  Quit", 0x09);
    ExpectCells(1, 10, "[", 0x08);
    ExpectCells(2, 10, "Command", 0x0E);
    ExpectCells(9, 10, "]", 0x08);
    ExpectCells(10, 10, ": ", 0x07);
    ExpectCells(12, 10, "q", 0x0F);
    EXPECT_EQ(ScreenText(13, 10, 5), "     ") << "the ignored keys are not shown";
    ExpectCells(1, 12, "Quiting And Saving ....", 0x07);
}

// The door's set is 10, 15, 9, 1, 15, 14, 0, 13; A to H step its words in order.
TEST_F(ColorConfigurationTest, EachKeyStepsItsColourAndWrapsToZero) {
    const struct {
        std::string_view keys;
        std::initializer_list<int> saved;
    } cases[] = {
        {"A", {11, 15, 9, 1, 15, 14, 0, 13}},
        {"AAAAA", {15, 15, 9, 1, 15, 14, 0, 13}},
        {"AAAAAA", {0, 15, 9, 1, 15, 14, 0, 13}},
        {"AAAAAAAAAAAAAAA", {9, 15, 9, 1, 15, 14, 0, 13}},
        {"b", {10, 0, 9, 1, 15, 14, 0, 13}},
        {"c", {10, 15, 10, 1, 15, 14, 0, 13}},
        {"dd", {10, 15, 9, 3, 15, 14, 0, 13}},
        {"E", {10, 15, 9, 1, 0, 14, 0, 13}},
        {"fF", {10, 15, 9, 1, 15, 0, 0, 13}},
        {"GGGGGGG", {10, 15, 9, 1, 15, 14, 7, 13}},
        {"GGGGGGGG", {10, 15, 9, 1, 15, 14, 0, 13}},
        {"gH", {10, 15, 9, 1, 15, 14, 1, 14}},
        {"HHH", {10, 15, 9, 1, 15, 14, 0, 0}},
        {"x1\r\x1b"
         "A",
         {11, 15, 9, 1, 15, 14, 0, 13}},
    };
    for (const auto& c : cases) {
        std::remove("KIVOTA.CLR");
        platform::StartHeadlessConsole();
        EXPECT_TRUE(RunScreen(ColorConfiguration, "A" + std::string(c.keys) + "QQ")) << c.keys;
        EXPECT_EQ(ReadFileBytes("KIVOTA.CLR"), ColorBytes(c.saved)) << c.keys;
    }
}

TEST_F(ColorConfigurationTest, TheSampleShowsEveryStepAtOnce) {
    // Stats Description from 10 through 15, then 0 to 9: fifteen presses of A.
    const int after_step[] = {11, 12, 13, 14, 15, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int presses = 1; presses <= 15; ++presses) {
        std::remove("KIVOTA.CLR");
        platform::StartHeadlessConsole();
        // One A opens the editor and the others step the colour. The keys end inside the editor,
        // so the sample is still on the screen, and the result is false.
        EXPECT_FALSE(RunScreen(ColorConfiguration, "a" + std::string(size_t(presses), 'a')));
        // The description stands on black, so its attribute is the bare colour number: 15 after
        // five presses and 0 after six.
        ExpectCells(1, 1, "  Read: ", uint8_t(after_step[presses - 1]));
        ExpectCells(9, 1, "Every Logon", 0x0F);
    }
}

// A value above its range goes to 0 in one step and is not reduced first. After the A that opens
// the editor, A takes 143 to 0, and two Gs take 8 to 0 and then 1.
TEST_F(ColorConfigurationTest, OutOfRangeValuesStepToZero) {
    WriteFileBytes("KIVOTA.CLR", ColorBytes({143, 15, 9, 1, 15, 14, 8, 13}));
    EXPECT_TRUE(RunScreen(ColorConfiguration, "AAGGQQ"));
    EXPECT_EQ(ReadFileBytes("KIVOTA.CLR"), ColorBytes({0, 15, 9, 1, 15, 14, 1, 13}));
}

TEST_F(ColorConfigurationTest, EditorChangesAreSavedOnlyByTheMenusQ) {
    WriteFileBytes("KIVOTA.CLR", DoorDefaults);
    // Three steps of C go from 9 to 12, and Q only returns to the menu, where the keys run out
    // before anything is saved.
    EXPECT_FALSE(RunScreen(ColorConfiguration, "ACCCQ"));
    EXPECT_EQ(ReadFileBytes("KIVOTA.CLR"), DoorDefaults) << "back at the menu, nothing saved yet";
    platform::StartHeadlessConsole();
    // Opening the editor a second time goes on from the 12 held in memory, so one more step gives
    // 13, which the menu's last Q writes.
    EXPECT_TRUE(RunScreen(ColorConfiguration, "ACCCQAcqQ"));
    EXPECT_EQ(ReadFileBytes("KIVOTA.CLR"), ColorBytes({10, 15, 13, 1, 15, 14, 0, 13}));
}

TEST_F(ColorConfigurationTest, ResetConfirmedWritesTheViewersSetAtOnce) {
    WriteFileBytes("KIVOTA.CLR", ColorBytes({1, 2, 3, 4, 5, 6, 7, 8}));
    // The keys end at the question, so its default, No, can be seen on the screen.
    EXPECT_FALSE(RunScreen(ColorConfiguration, "B"));
    ExpectCells(1, 12, "Are Your Sure?", 0x07);
    ExpectCells(17, 12, "No", 0x0F);
    platform::StartHeadlessConsole();
    EXPECT_FALSE(RunScreen(ColorConfiguration, "By"));
    EXPECT_EQ(ReadFileBytes("KIVOTA.CLR"), ResetColors) << "written before the menu's Q";

    WriteFileBytes("KIVOTA.CLR", ColorBytes({1, 2, 3, 4, 5, 6, 7, 8}));
    platform::StartHeadlessConsole();
    // The reset must replace the colours in memory as well as the file. Otherwise the q at the end
    // would write back the set in which A had stepped the first word from 1 to 2.
    EXPECT_TRUE(RunScreen(ColorConfiguration, "AAQBYq"));
    EXPECT_EQ(ReadFileBytes("KIVOTA.CLR"), ResetColors) << "the reset replaces the edited colours";
}

TEST_F(ColorConfigurationTest, ResetAnsweredNoOrEnterChangesNothing) {
    for (std::string_view answer : {"\r", "n", "N"}) {
        WriteFileBytes("KIVOTA.CLR", ColorBytes({1, 2, 3, 4, 5, 6, 7, 8}));
        platform::StartHeadlessConsole();
        // Q still saves on the way out, so the file must hold the loaded set and not a default
        // one.
        EXPECT_TRUE(RunScreen(ColorConfiguration, "b" + std::string(answer) + "Q")) << answer;
        EXPECT_EQ(ReadFileBytes("KIVOTA.CLR"), ColorBytes({1, 2, 3, 4, 5, 6, 7, 8})) << answer;
    }
}

TEST_F(ColorConfigurationTest, LegendUnderTheSample) {
    EXPECT_FALSE(RunScreen(ColorConfiguration, "A"));
    ExpectCells(1, 22, std::string(80, '\xC4'), 0x08);
    const struct {
        int column;
        int row;
        std::string_view key;
        std::string_view label;
    } items[] = {
        {1, 23, " A)", " Stats Description  "},
        {24, 23, "B)", " Stats  "},
        {34, 23, "C)", " Box  "},
        {42, 23, "D)", " Shaded  "},
        {53, 23, "E)", " Title Text  "},
        {68, 23, "F)", " Main Text  "},
        {1, 24, " G)", " Text Background  "},
        {22, 24, "  H)", " Delay  "},
        {34, 24, "Q)", " Quit & Save  "},
    };
    for (const auto& item : items) {
        ExpectCells(item.column, item.row, item.key, 0x0E);
        // The last label's final blank falls beyond column 80.
        const std::string_view label =
            item.label.substr(0, size_t(80 - item.column - int(item.key.size()) + 1));
        ExpectCells(item.column + int(item.key.size()), item.row, label, 0x07);
    }
    EXPECT_EQ(ScreenText(1, 25, 80), std::string(80, ' '));
}

TEST_F(ColorConfigurationTest, SampleBulletinInTheCurrentColours) {
    // Stats Description 2, Stats 3, Box 4, Shaded 5, Title Text 6, Main Text 11,
    // Text Background 1 (blue), Delay 12.
    WriteFileBytes("KIVOTA.CLR", ColorBytes({2, 3, 4, 5, 6, 11, 1, 12}));
    EXPECT_FALSE(RunScreen(ColorConfiguration, "A"));
    const std::string title = "Kivota Color Configuration";
    ExpectCells(1, 1, "  Read: ", 0x02);
    ExpectCells(9, 1, "Every Logon", 0x03);
    ExpectCells(1, 2, "Posted: ", 0x02);
    ExpectCells(9, 2, "08-14-93", 0x03);
    EXPECT_EQ(ScreenText(1, 3, 80), std::string(80, ' '));
    ExpectCells(1, 4, " \xDA" + std::string(28, '\xC4') + "\xBF", 0x04);
    ExpectCells(1, 5, "\xDC", 0x05);
    ExpectCells(2, 5, "\xB3", 0x04);
    ExpectCells(3, 5, " ", 0x14);
    ExpectCells(4, 5, title + " ", 0x16);
    ExpectCells(31, 5, "\xB3", 0x04);
    ExpectCells(1, 6, "\xDB", 0x05);
    ExpectCells(2, 6, "\xC0" + std::string(28, '\xC4') + "\xD9", 0x04);
    ExpectCells(1, 7, std::string(29, '\xDF'), 0x05);
    ExpectCells(1, 9, " \xDA" + std::string(76, '\xC4') + "\xBF", 0x04);
    const std::string first =
        " This Is A Kivota Special Bulletin, Please Read This!  I'd Like All Users ";
    const std::string second = " To Go To The Voting Booths And Vote.  Please Do This Now!";
    ExpectCells(1, 10, "\xDC", 0x05);
    ExpectCells(2, 10, "\xB3", 0x04);
    ExpectCells(3, 10, first + std::string(76 - first.size(), ' '), 0x1B);
    ExpectCells(79, 10, "\xB3", 0x04);
    ExpectCells(1, 11, "\xDB", 0x05);
    ExpectCells(3, 11, second + std::string(76 - second.size(), ' '), 0x1B);
    ExpectCells(79, 11, "\xB3", 0x04);
    ExpectCells(1, 12, "\xDB", 0x05);
    ExpectCells(2, 12, "\xC0" + std::string(76, '\xC4') + "\xD9", 0x04);
    ExpectCells(1, 13, std::string(77, '\xDF'), 0x05);
    ExpectCells(1, 15, "Read This  1...   2...   3...   4...   5...", 0x0C);
    EXPECT_EQ(ScreenText(1, 16, 80), std::string(80, ' '));
    EXPECT_EQ(ScreenText(1, 17, 80), std::string(80, ' '));
    ExpectCells(1, 18, "[", 0x04);
    ExpectCells(2, 18, "R", 0x06);
    ExpectCells(3, 18, "]", 0x04);
    ExpectCells(4, 18, "e-Display ", 0x0B);
    ExpectCells(14, 18, "[", 0x04);
    ExpectCells(15, 18, "ENTER", 0x06);
    ExpectCells(20, 18, "]", 0x04);
    ExpectCells(21, 18, " Next", 0x0B);
}

TEST_F(ColorConfigurationTest, TheBackgroundStepsUnderTitleAndText) {
    WriteFileBytes("KIVOTA.CLR", DoorDefaults);
    // After the A that opens the editor, four steps take the background from 0 to 4, red. It makes
    // 0x40 in the attribute, to which the title adds 15 and the text 14.
    EXPECT_FALSE(RunScreen(ColorConfiguration, "Agggg"));
    EXPECT_EQ(AttributeAt(4, 5), 0x4F) << "white title on red";
    EXPECT_EQ(AttributeAt(3, 10), 0x4E) << "yellow text on red";
    // The mask 0x70 keeps only the three background bits, so the check holds whatever the shadow's
    // own colour is.
    EXPECT_EQ(AttributeAt(1, 5) & 0x70, 0) << "the shadow stays on black";
    EXPECT_EQ(AttributeAt(79, 10) & 0x70, 0) << "the edge stays on black";
}

}  // namespace
