/*
 * Checks the number formatting, the cursor shape and the saved screen of the door's output
 * helpers. The cursor and screen tests act on the headless screen that DoorFixture provides and
 * read the result back from it.
 */
#include "doorrt/output/screen_utilities.h"

#include "support/door_fixture.h"

namespace {

using ScreenUtilities = DoorFixture;

// -32768 is the edge case: its positive counterpart does not fit in 16 bits, so negating it in
// that width would fail.
TEST(IntToText, SignedSixteenBitDecimal) {
    const struct {
        int16_t number;
        const char* text;
    } cases[] = {{0, "0"}, {7, "7"}, {-2, "-2"}, {32767, "32767"}, {-32768, "-32768"}};
    for (const auto& c : cases)
        EXPECT_EQ(IntToText(c.number), c.text);
}

TEST_F(ScreenUtilities, CursorOffHidesTheCursor) {
    CursorOff();
    EXPECT_FALSE(platform::Screen().CursorVisible());
    EXPECT_EQ(platform::Screen().CursorStart(), 0x20);
    EXPECT_EQ(platform::Screen().CursorEnd(), 0);
}

// A colour VGA: the two lowest scan lines of the font in use, 16 lines high in the 25-row mode
// and 8 in the 8x8-font mode of 50 rows.
TEST_F(ScreenUtilities, CursorOnIsTheTwoLowestScanLinesOfTheFont) {
    const struct {
        uint16_t mode;
        uint8_t start;
        uint8_t end;
    } cases[] = {{Color80TextMode, 14, 15}, {Color80TextMode + Font8x8, 6, 7}};
    for (const auto& c : cases) {
        SetTextMode(c.mode);
        // Hiding the cursor first makes sure the shape checked below comes from CursorOn and not
        // from the mode change.
        CursorOff();
        CursorOn();
        EXPECT_TRUE(platform::Screen().CursorVisible()) << c.mode;
        EXPECT_EQ(platform::Screen().CursorStart(), c.start) << c.mode;
        EXPECT_EQ(platform::Screen().CursorEnd(), c.end) << c.mode;
    }
    SetTextMode(Color80TextMode);
}

TEST_F(ScreenUtilities, RestoreBringsBackTheSavedScreenAndCursor) {
    platform::ConsoleWrite("kept");
    StoreScreenInSaveArea();
    platform::ClrScr();
    // Longer than "kept", so a restore that missed cells would leave part of this text on the row.
    platform::ConsoleWrite("gone and more");
    RestoreScreenFromSaveArea();
    EXPECT_EQ(Row(0), "kept");
    EXPECT_EQ(platform::Screen().CursorColumn(), 4);
}

}  // namespace
