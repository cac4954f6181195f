#include "door/bulletin_page.h"

#include "bulletin_builder.h"
#include "common/data_files.h"
#include "doorrt/link/link.h"
#include "doorrt/output/door_stream.h"
#include "support/door_fixture.h"
#include "support/door_link_fixture.h"
#include "support/scripted_clock.h"
#include "support/scripted_keys.h"

#include <gtest/gtest.h>

namespace {

std::string Repeat(size_t count, char c) { return std::string(count, c); }

const std::string Hline(1, '\xC4');

class BulletinPageScreen : public DoorFixture {
protected:
    void SetUp() override { OpenDoorOutput(); }
    static uint8_t AttributeAt(int row, int column) {
        return platform::Screen().At(row, column).attribute;
    }
};

TEST_F(BulletinPageScreen, RowByRow) {
    ColorRecord colors = DoorDefaultColors;
    colors.TextBackground = 1;
    const BulletinRecord bulletin = MakeBulletin(
        {.tag = 3, .title = "Power Cut", .lines = {"Line one", "Second line"}, .end_delay = 1});
    ShowBulletinPage(bulletin, colors);

    EXPECT_EQ(Row(0), "  Read: One Time Only");
    EXPECT_EQ(AttributeAt(0, 2), 0x0A);  // StatsDescription
    EXPECT_EQ(AttributeAt(0, 8), 0x0F);  // Stats
    EXPECT_EQ(Row(1), "Posted: 03-09-26");
    EXPECT_EQ(AttributeAt(1, 8), 0x0F);
    EXPECT_EQ(Row(2), "");
    // The title box is L + 5 columns wide, its shadow L + 3 (L = 9).
    EXPECT_EQ(Row(3), " \xDA" + Repeat(11, '\xC4') + "\xBF");
    EXPECT_EQ(Row(4), "\xDC\xB3 Power Cut \xB3");
    EXPECT_EQ(Row(5), "\xDB\xC0" + Repeat(11, '\xC4') + "\xD9");
    EXPECT_EQ(Row(6), Repeat(12, '\xDF'));
    EXPECT_EQ(AttributeAt(4, 0), 0x01);   // Shaded
    EXPECT_EQ(AttributeAt(4, 1), 0x09);   // Box
    EXPECT_EQ(AttributeAt(4, 2), 0x19);   // the blank on the text background
    EXPECT_EQ(AttributeAt(4, 3), 0x1F);   // TitleText on TextBackground
    EXPECT_EQ(AttributeAt(4, 12), 0x1F);  // the blank after the title
    EXPECT_EQ(AttributeAt(4, 13), 0x09);  // the right side back on black
    EXPECT_EQ(Row(7), "");
    // The text box: 79 columns, each line padded to 74.
    EXPECT_EQ(Row(8), " \xDA" + Repeat(76, '\xC4') + "\xBF");
    EXPECT_EQ(Row(9), "\xDC\xB3 Line one" + Repeat(66, ' ') + " \xB3");
    EXPECT_EQ(Row(10), "\xDB\xB3 Second line" + Repeat(63, ' ') + " \xB3");
    EXPECT_EQ(AttributeAt(9, 3), 0x1E);   // MainText on TextBackground
    EXPECT_EQ(AttributeAt(9, 77), 0x1E);  // the padding keeps the text colours
    EXPECT_EQ(AttributeAt(9, 78), 0x09);
    EXPECT_EQ(Row(11), "\xDB\xC0" + Repeat(76, '\xC4') + "\xD9");
    EXPECT_EQ(Row(12), Repeat(77, '\xDF'));
    EXPECT_EQ(Row(13), "");
    EXPECT_EQ(Row(14), "Read This  1...   2...   3...   4...   5...");
    EXPECT_EQ(AttributeAt(14, 0), 0x0D);  // Delay
    EXPECT_EQ(Clock().ElapsedMs(), 5 * 2000);
    EXPECT_EQ(Row(15), "");
    EXPECT_EQ(Row(16), "[R]e-Display [ENTER] Next");
    EXPECT_EQ(AttributeAt(16, 0), 0x09);
    EXPECT_EQ(AttributeAt(16, 1), 0x0F);
    EXPECT_EQ(AttributeAt(16, 3), 0x0E);
    EXPECT_EQ(platform::Screen().CursorRow(), 16);
    EXPECT_EQ(platform::Screen().CursorColumn(), 25);
}

// With no text lines the bottom border follows the top one directly, on row 9. Without a countdown
// two blank rows stay between the shadow and the prompt, which lands on row 13.
TEST_F(BulletinPageScreen, EveryLogonAndNoCountdown) {
    const BulletinRecord bulletin = MakeBulletin({.title = "T", .lines = {}, .every_logon = 1});
    ShowBulletinPage(bulletin, DoorDefaultColors);
    EXPECT_EQ(Row(0), "  Read: Every Logon");
    EXPECT_EQ(Row(9), "\xDB\xC0" + Repeat(76, '\xC4') + "\xD9");
    EXPECT_EQ(Row(11), "");
    EXPECT_EQ(Row(12), "");
    EXPECT_EQ(Row(13), "[R]e-Display [ENTER] Next");
    EXPECT_EQ(Clock().ElapsedMs(), 0);
}

// The page is drawn once at first and again for R and for r; q does nothing, or there would be a
// fourth countdown. Enter ends the loop with the key queue used up.
TEST_F(BulletinPageScreen, RepeatsOnRUntilEnter) {
    const BulletinRecord bulletin = MakeBulletin({.title = "T", .lines = {"x"}, .end_delay = 1});
    QueueText("qRr\r");
    ShowBulletinUntilAcknowledged(bulletin, DoorDefaultColors);
    EXPECT_EQ(Clock().ElapsedMs(), 3 * 5 * 2000);  // the countdowns; the keys take no time
    EXPECT_FALSE(platform::KeyPressed());
}

TEST_F(BulletinPageScreen, ALineLengthByteBeyondTheFieldShowsTheFieldOnly) {
    auto bytes = EncodeBulletinRecord(MakeBulletin({.title = "T", .lines = {"x"}}));
    bytes[266] = 200;  // line 1's length byte
    std::fill(bytes.begin() + 267, bytes.begin() + 267 + 74, uint8_t('w'));
    ShowBulletinPage(DecodeBulletinRecord(bytes), DoorDefaultColors);
    EXPECT_EQ(Row(9), "\xDC\xB3 " + Repeat(74, 'w') + " \xB3");
    EXPECT_EQ(Row(10), "\xDB\xC0" + Repeat(76, '\xC4') + "\xD9");
}

using BulletinPageBytes = DoorLinkFixture;

std::string Fore(const char* code) { return std::string("\x1B[") + code + "m"; }

TEST_F(BulletinPageBytes, WhatTheCallerReceives) {
    OpenDoorOutput();
    ShowBulletinPage(MakeBulletin({.title = "Hi", .lines = {"ok"}}), DoorDefaultColors);
    const std::string stats = Fore("1;32"), bright = Fore("1;37"), box = Fore("1;34"),
                      shaded = Fore("0;34"), text = Fore("1;33"), black = Fore("40");
    const std::string expected =
        "\f\x1B[H\x1B[2J" + stats + "  Read: " + bright + "One Time Only\r\n" + stats +
        "Posted: " + bright + "03-09-26\r\n" + "\r\n" + box + " \xDA\xC4\xC4\xC4\xC4\xBF\r\n" +
        shaded + "\xDC" + box + "\xB3" + black + " " + bright + "Hi " + black + box + "\xB3\r\n" +
        shaded + "\xDB" + box + "\xC0\xC4\xC4\xC4\xC4\xD9\r\n" + shaded + Repeat(5, '\xDF') +
        "\r\n" + "\r\n" + box + " \xDA" + Repeat(76, '\xC4') + "\xBF\r\n" + shaded + "\xDC" + box +
        "\xB3" + black + " " + text + "ok" + Repeat(72, ' ') + " " + black + box + "\xB3\r\n" +
        shaded + "\xDB" + box + "\xC0" + Repeat(76, '\xC4') + "\xD9\r\n" + shaded +
        Repeat(77, '\xDF') + "\r\n" + "\r\n\r\n" + box + "[" + bright + "R" + box + "]" + text +
        "e-Display " + box + "[" + bright + "ENTER" + box + "]" + text + " Next";
    EXPECT_EQ(Received(), expected);
}

// Byte 11 keeps its T and bytes 12 to 265 supply 254 more characters, 255 in all, so the border
// has 255 + 2 line characters. The box is wider than a screen row, so the test looks at the bytes
// instead.
TEST_F(BulletinPageBytes, ATitleLengthByteOf255TakesTheWholeField) {
    auto bytes = EncodeBulletinRecord(MakeBulletin({.title = "T", .lines = {}}));
    bytes[10] = 255;
    std::fill(bytes.begin() + 12, bytes.begin() + 266, uint8_t('t'));
    ShowBulletinPage(DecodeBulletinRecord(bytes), DoorDefaultColors);
    const std::string received = Received();
    EXPECT_NE(received.find(" \xDA" + Repeat(257, '\xC4') + "\xBF\r\n"), std::string::npos);
    EXPECT_NE(received.find(Fore("1;37") + "T" + Repeat(254, 't') + " "), std::string::npos);
}

// The Enter typed ahead and the three typed while the caller is asked to read are dropped: the
// prompt waits for a key typed after the countdown, and the R typed then shows the page again.
TEST_F(BulletinPageBytes, KeysTypedDuringTheCountdownDoNotAnswerThePrompt) {
    OpenDoorOutput();
    ScriptedClock& clock = ScriptedClock::Install({21, 30, 15, 50});
    pair.Send("\r");
    clock.At(3'000, [this] { pair.Send("\r\r\r"); });
    clock.At(20'000, [this] { pair.Send("R"); });
    clock.At(40'000, [this] { pair.Send("\r"); });
    ShowBulletinUntilAcknowledged(MakeBulletin({.title = "Hi", .lines = {"ok"}, .end_delay = 1}),
                                  DoorDefaultColors);
    EXPECT_GE(clock.ElapsedMs(), 40'000);
    const std::string bytes = Received();
    const size_t first = bytes.find("Read This");
    ASSERT_NE(first, std::string::npos) << bytes;
    EXPECT_NE(bytes.find("Read This", first + 1), std::string::npos) << bytes;
}

// The paging prompt follows the 23rd line after the page's clear, and one line before the last
// row of a caller whose drop file gives a screen length.
TEST_F(BulletinPageBytes, ThePagingPromptFollowsThe23rdLineOrTheLastButOneOfTheCallersScreen) {
    OpenDoorOutput();
    DoorInfo.MorePrompt = true;
    const struct {
        uint16_t screen_length;
        size_t lines_before_more;
    } cases[] = {{0, 23}, {1, 23}, {25, 23}, {24, 23}, {60, 23}, {22, 21}, {10, 9}, {2, 1}};
    const std::vector<std::string_view> text(40, "news");
    for (const auto& c : cases) {
        DoorInfo.ScreenLength = c.screen_length;
        pair.Send(std::string(100, ' '));  // a key for each paging prompt
        ShowBulletinPage(MakeBulletin({.title = "Long", .lines = text}), DoorDefaultColors);
        const std::string bytes = Received();
        const std::string first_screen = bytes.substr(0, bytes.find("<More>"));
        ASSERT_NE(first_screen.size(), bytes.size()) << c.screen_length;
        EXPECT_EQ(first_screen.rfind('\f'), 0u);
        size_t lines = 0;
        for (size_t at = first_screen.find("\r\n"); at != std::string::npos;
             at = first_screen.find("\r\n", at + 1))
            ++lines;
        EXPECT_EQ(lines, c.lines_before_more) << c.screen_length;
        while (LinkCharReady())
            LinkReadChar();  // the keys left over
    }
}

TEST_F(BulletinPageBytes, TheCountdownEndsWithClearToEndOfLine) {
    OpenDoorOutput();
    ShowBulletinPage(MakeBulletin({.title = "Hi", .lines = {}, .end_delay = 1}), DoorDefaultColors);
    const std::string bytes = Received();
    const std::string countdown =
        "\r\n" + Fore("1;35") + "Read This  1...   2...   3...   4...   5...   \x1B[K\r\n\r\n";
    EXPECT_NE(bytes.find(countdown), std::string::npos);
}

}  // namespace
