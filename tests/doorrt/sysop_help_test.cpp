#include "doorrt/supervision/sysop_help.h"

#include "doorrt/output/door_colors.h"
#include "doorrt/supervision/hot_keys.h"
#include "platform/screen/console.h"
#include "support/door_link_fixture.h"
#include "support/halt_throws.h"
#include "support/scripted_keys.h"

#include <string>

namespace {

class SysopHelpTest : public DoorLinkFixture {
protected:
    void SetUp() override {
        DoorLinkFixture::SetUp();
        InstallHotKeys();
    }
    static uint8_t AttributeAt(int row, int column) {
        return platform::Screen().At(row, column).attribute;
    }
    // The help screen as it stands while it waits for the sysop's key: with no key left the
    // wait ends the test's program.
    static void ShowHelpUntilTheKeyWait() {
        try {
            SysopHelp();
            FAIL() << "the help did not wait for a key";
        } catch (const ProgramHalted&) {
        }
    }
};

TEST_F(SysopHelpTest, HotKeyScreenInItsColours) {
    ShowHelpUntilTheKeyWait();
    // The bar is as wide as the title between its side rules, blanks included: 27 characters.
    const std::string bar(27, '\xC4');
    EXPECT_EQ(Row(0), "\xDA" + bar + "\xBF");
    EXPECT_EQ(Row(1), "\xB3 Jambrel Hot-Key Help Info \xB3");
    EXPECT_EQ(Row(2), "\xC0" + bar + "\xD9");
    EXPECT_EQ(Row(3), "");
    EXPECT_EQ(Row(4), "UP-ARR: Time limit + 2");
    EXPECT_EQ(Row(5), "DN-ARR: Time limit - 2");
    EXPECT_EQ(Row(6), "ALT-C:  Forced Chat");
    EXPECT_EQ(Row(7), "ALT-D:  Drop To Dos");
    EXPECT_EQ(Row(8), "ALT-H:  Help");
    EXPECT_EQ(Row(9), "ALT-I:  System Info");
    EXPECT_EQ(Row(10), "");
    EXPECT_EQ(Row(19), "- Any key to continue -");
    EXPECT_EQ(AttributeAt(1, 5), 0x0E);
    EXPECT_EQ(AttributeAt(4, 0), 0x0B);
    EXPECT_EQ(AttributeAt(4, 8), 0x07);
    EXPECT_EQ(AttributeAt(6, 4), 0x0B);
    EXPECT_EQ(AttributeAt(6, 8), 0x07);
    EXPECT_EQ(AttributeAt(19, 0), 0x0A);
    // Only the stand-by notice reaches the caller.
    EXPECT_EQ(Received(), "\r\nSysop using system, please stand-by....\r\n");
}

TEST_F(SysopHelpTest, EveryNamedLetterIsListedInOrder) {
    // A name without a handler is enough to be listed; A moves ALT-C to row 7, and Z follows ALT-I
    // on row 10.
    HotKeyOf('Z') = {nullptr, "Zap"};
    HotKeyOf('A') = {nullptr, "Again"};
    ShowHelpUntilTheKeyWait();
    EXPECT_EQ(Row(6), "ALT-A:  Again");
    EXPECT_EQ(Row(11), "ALT-Z:  Zap");
}

TEST_F(SysopHelpTest, AnyLocalKeyBringsTheScreenBack) {
    SetLocalFore(13);
    SetLocalBack(1);
    for (int line = 1; line <= 30; ++line)
        platform::ConsoleWriteLn("line " + std::to_string(line));
    QueueText("x");
    pair.Send("k");  // the caller's key waits meanwhile
    SysopHelp();
    // The screen as it was once the stand-by notice had scrolled it up.
    EXPECT_EQ(Row(0), "line 10");
    EXPECT_EQ(Row(20), "line 30");
    EXPECT_EQ(Row(22), "Sysop using system, please stand-by....");
    EXPECT_EQ(AttributeAt(0, 0), 0x1D);
    EXPECT_EQ(platform::Screen().CursorRow(), 23);
    EXPECT_EQ(platform::Screen().CursorColumn(), 0);
    EXPECT_EQ(DoorInfo.Run.LocalFore, 13);
    EXPECT_EQ(DoorInfo.Run.LocalBack, 1);
    EXPECT_EQ(platform::TextAttr(), 0x1D);
    EXPECT_FALSE(platform::KeyPressed());
    EXPECT_TRUE(WaitCharReady());
}

}  // namespace
