#include "doorrt/screen_utilities.h"

#include "support/door_fixture.h"

namespace {

using ScreenUtilities = DoorFixture;

TEST(IntToText, SignedSixteenBitDecimal) {
    const struct {
        int16_t number;
        const char* text;
    } cases[] = {{0, "0"}, {7, "7"}, {-2, "-2"}, {32767, "32767"}, {-32768, "-32768"}};
    for (const auto& c : cases)
        EXPECT_EQ(IntToText(c.number), c.text);
}

TEST_F(ScreenUtilities, CursorShapes) {
    CursorOff();
    EXPECT_FALSE(platform::Screen().CursorVisible());
    CursorOn();
    EXPECT_TRUE(platform::Screen().CursorVisible());
    // The two lowest scan lines of an 8-line character cell.
    EXPECT_EQ(platform::Screen().CursorStart(), 6);
    EXPECT_EQ(platform::Screen().CursorEnd(), 7);
}

TEST_F(ScreenUtilities, RestoreBringsBackTheSavedScreenAndCursor) {
    platform::ConsoleWrite("kept");
    SaveScreen();
    platform::ClrScr();
    platform::ConsoleWrite("gone and more");
    RestoreScreen();
    EXPECT_EQ(Row(0), "kept");
    EXPECT_EQ(platform::Screen().CursorColumn(), 4);
}

}  // namespace
