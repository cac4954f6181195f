#include "doorrt/supervision/status_line.h"

#include "doorrt/config/door_info.h"
#include "platform/screen/console.h"
#include "support/door_fixture.h"

namespace {

class StatusLineTest : public DoorFixture {
protected:
    StatusLineTest() {
        DoorInfo.FirstName = "ADA";
        DoorInfo.LastName = "LOVELACE";
        DoorInfo.Node = 3;
        DoorInfo.TimeAllowed = 10;
        DoorName = "Kivota 1.3";
    }
    ~StatusLineTest() override { DoorName = "Your Door Name"; }

    // The status row (0-based 24) from 0-based column 69, where the time is drawn.
    static std::string TimeField() { return Row(24).substr(69); }
};

TEST_F(StatusLineTest, NamesAndTitleCentredAndTheTimeAtColumn70) {
    UpdateStatusLine();
    const std::string row = Row(24);
    EXPECT_EQ(row.substr(0, 12), "ADA LOVELACE");
    // "Kivota 1.3 - Node 3" has 19 characters: column 40 - 19 div 2 = 31.
    EXPECT_EQ(row.substr(30, 19), "Kivota 1.3 - Node 3");
    EXPECT_EQ(row.substr(29, 1), " ");
    EXPECT_EQ(TimeField(), "9:60");
    // The row is cleared in the status colours (black on light grey by default) first.
    for (const int column : {0, 20, 55, 79})
        EXPECT_EQ(platform::Screen().At(24, column).attribute, 0x70) << column;
}

// A drop file's name with BS, BEL and ESC: each a glyph in its cell, the title where it was.
TEST_F(StatusLineTest, ControlsInTheNameAreGlyphs) {
    DoorInfo.FirstName = "A\x08\x07\x1B";
    DoorInfo.LastName = "B";
    UpdateStatusLine();
    EXPECT_EQ(Row(24).substr(0, 6), "A\x08\x07\x1B B");
    EXPECT_EQ(Row(24).substr(30, 19), "Kivota 1.3 - Node 3");
}

TEST_F(StatusLineTest, SecondsCountDownFrom60To1) {
    const struct {
        int64_t after_ms;
        std::string shown;
    } steps[] = {
        {0, "9:60"},    {1'000, "9:59"}, {49'000, "9:10"},  {1'000, "9:9"},  // the blanks clear the 0
        {8'000, "9:1"}, {1'000, "8:60"}, {120'000, "6:60"}, {400, "6:60"},  {100, "6:59"},
    };
    for (const auto& step : steps) {
        Clock().Advance(step.after_ms);
        UpdateStatusLine();
        EXPECT_EQ(TimeField(), step.shown) << step.after_ms;
    }
}

TEST_F(StatusLineTest, NamePartIsDrawnOnceAfterStart) {
    UpdateStatusLine();
    EXPECT_FALSE(DoorInfo.Run.StatusRedraw);
    DoorInfo.FirstName = "GRACE";
    UpdateStatusLine();
    EXPECT_EQ(Row(24).substr(0, 12), "ADA LOVELACE");
    DoorInfo.Run.StatusRedraw = true;
    UpdateStatusLine();
    EXPECT_EQ(Row(24).substr(0, 14), "GRACE LOVELACE");
}

TEST_F(StatusLineTest, OutputGoesOnWhereItWasInItsOwnColours) {
    DoorInfo.StatusFore = 14;
    DoorInfo.StatusBack = 1;
    platform::GotoXY(7, 5);
    platform::TextColor(12);
    DoorInfo.Run.LocalFore = 12;
    UpdateStatusLine();
    EXPECT_EQ(platform::Screen().At(24, 0).attribute, 0x1E);
    EXPECT_EQ(platform::WhereX(), 7);
    EXPECT_EQ(platform::WhereY(), 5);
    EXPECT_EQ(DoorInfo.Run.LocalFore, 12);
    EXPECT_EQ(platform::TextAttr(), 0x0C);
    EXPECT_TRUE(platform::Screen().CursorVisible());
    EXPECT_EQ(platform::Screen().Window(), (platform::Rect{0, 0, 24, 80}));
    // Output scrolls above the status row and leaves it alone.
    for (int line = 0; line < 30; ++line)
        platform::ConsoleWriteLn("scrolling");
    EXPECT_EQ(Row(24).substr(0, 12), "ADA LOVELACE");
}

TEST_F(StatusLineTest, ArrowAdjustmentShowsInTheTime) {
    DoorInfo.Run.TimeAdjust = 4;
    UpdateStatusLine();
    EXPECT_EQ(TimeField(), "13:60");
}

// The status line only draws: with the time up it shows it and the output goes on where it was
// (the supervision that draws it ends the call).
TEST_F(StatusLineTest, TheLastMinuteIsOnlyDrawn) {
    Clock().Advance(10 * 60'000);
    platform::GotoXY(7, 5);
    UpdateStatusLine();
    EXPECT_EQ(TimeField(), "-1:60");
    EXPECT_EQ(platform::WhereX(), 7);
    EXPECT_EQ(platform::WhereY(), 5);
    EXPECT_EQ(platform::Screen().Window(), (platform::Rect{0, 0, 24, 80}));
}

// Drawn and stayed in: the window the whole screen, the status colours, the cursor hidden just
// after the time and its three blanks, where the time-limit notice goes.
TEST_F(StatusLineTest, DrawingStaysInTheStatusRow) {
    platform::GotoXY(7, 5);
    const OutputPlace output = DrawStatusLine();
    EXPECT_EQ(platform::WhereX(), 77);  // "9:60" and three blanks from column 70
    EXPECT_EQ(platform::WhereY(), 25);
    EXPECT_EQ(platform::TextAttr(), 0x70);
    EXPECT_FALSE(platform::Screen().CursorVisible());
    EXPECT_EQ(platform::Screen().Window(), (platform::Rect{0, 0, 25, 80}));
    ReturnToOutput(output);
    EXPECT_EQ(platform::WhereX(), 7);
    EXPECT_EQ(platform::WhereY(), 5);
    EXPECT_TRUE(platform::Screen().CursorVisible());
}

}  // namespace
