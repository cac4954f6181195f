// build/bin/morvek's user editor on a pseudo-terminal, read back through libvterm: the screen of
// a caller whose name holds control codes (shown as their PC glyphs, the layout intact), the
// listing, a slot set through E, and the way back to the menu.
#include "manager_fixture.h"

#include "support/pty_program.h"

namespace {

TEST(UserEditorPty, ControlCodeNameListingAndSlotEdit) {
    TemporaryDirectory directory;
    WriteFileBytes(
        directory.PathOf("KIVOTA.USR"),
        EncodeUsers({UserWithSlots("EVE\a\b\r\nX", {{1, 7}}), UserWithSlots("ZED", {{9, 42}})}));
    support::PtyProgram morvek("morvek", {.working_directory = directory.Path()});
    ASSERT_TRUE(morvek.WaitForText("Bulletins In Record"));

    morvek.SendText("4");
    ASSERT_TRUE(morvek.WaitForText("(Q)uit:"));
    EXPECT_EQ(morvek.TrimmedRow(0), "[User record 1 of 2]");
    EXPECT_EQ(morvek.TrimmedRow(2), "Name: EVE\u2022\u25D8\u266A\u25D9X");
    EXPECT_EQ(morvek.TrimmedRow(3), "Seen Tags -");
    EXPECT_EQ(morvek.TrimmedRow(5).substr(0, 19), "   1:   7   2: 100 ");
    EXPECT_EQ(morvek.Bells(), 0);

    morvek.SendText("l");
    ASSERT_TRUE(morvek.WaitForText("[ENTER]"));
    EXPECT_EQ(morvek.TrimmedRow(5), "              #1    EVE\u2022\u25D8\u266A\u25D9X" +
                                        std::string(28, ' ') + "     1/0");
    EXPECT_EQ(morvek.TrimmedRow(6), "              #2    ZED" + std::string(33, ' ') + "     1/0");
    morvek.SendKey(VTERM_KEY_ENTER);
    ASSERT_TRUE(morvek.WaitForText("(Q)uit:"));

    morvek.SendText("]e2");
    morvek.SendKey(VTERM_KEY_ENTER);
    ASSERT_TRUE(morvek.WaitForText("New Tag \u00B7 2:"));
    morvek.SendText("250y");
    ASSERT_TRUE(morvek.WaitUntil([&] {
        return morvek.TrimmedRow(5).starts_with("   1: 100   2:   3: 100");
    })) << morvek.ScreenText();
    EXPECT_EQ(morvek.TrimmedRow(0), "[User record 2 of 2]");

    morvek.SendText("q");
    ASSERT_TRUE(morvek.WaitForText("Bulletins In Record"));
    morvek.SendText("q");
    EXPECT_EQ(morvek.WaitForExit(), 0);
    EXPECT_EQ(DecodeUsers(ReadFileBytes(directory.PathOf("KIVOTA.USR")))[1].SeenTags[1], 250);
}

}  // namespace
