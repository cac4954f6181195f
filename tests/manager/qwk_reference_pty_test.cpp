// build/bin/morvek on a pseudo-terminal, read back through libvterm: from the main menu to the
// QWK area reference screen, the directory typed in, the reference switched on (which builds
// KIVQWK.DAT from MBASES.DAT at once), and both saved on the way out.
#include "message_base_bytes.h"
#include "support/pty_program.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

TEST(QwkReferencePty, DirectoryTypedAndReferenceSwitchedOnBuildTheAreaList) {
    TemporaryDirectory directory;
    std::filesystem::create_directory("rgdata");
    WriteFileBytes("rgdata/MBASES.DAT",
                   MessageBase(3, "AREA", "Three") + MessageBase(1, "AREA", "One") +
                       MessageBase(2, "AREA", "Two") + MessageBase(0, "AREA", "Mail"));
    support::PtyProgram morvek("morvek", {.working_directory = directory.Path()});
    ASSERT_TRUE(morvek.WaitForText("Bulletins In Record"));

    morvek.SendText("a");
    ASSERT_TRUE(morvek.WaitForText("QWK Area Reference Configuration"));
    ASSERT_TRUE(morvek.WaitUntil([&] { return morvek.TrimmedRow(10) == "[Command]:"; }));
    EXPECT_EQ(morvek.TrimmedRow(3), " A.  QWK Area Reference : Off");
    EXPECT_EQ(morvek.TrimmedRow(4), " B.  RG Data Directory  : C:\\RG\\DATA");

    morvek.SendText("b");
    for (int i = 0; i < 10; ++i)
        morvek.SendKey(VTERM_KEY_BACKSPACE);
    morvek.SendText("rgdata");
    morvek.SendKey(VTERM_KEY_ENTER);
    ASSERT_TRUE(morvek.WaitUntil(
        [&] { return morvek.TrimmedRow(4) == " B.  RG Data Directory  : RGDATA"; }));

    morvek.SendText("A");
    ASSERT_TRUE(
        morvek.WaitUntil([&] { return morvek.TrimmedRow(3) == " A.  QWK Area Reference : On"; }));
    const std::string areas = ReadFileBytes(directory.PathOf("KIVQWK.DAT"));
    ASSERT_EQ(areas.size(), 4u * 52);
    EXPECT_EQ(areas.substr(0 * 52 + 1, 3), "One");
    EXPECT_EQ(areas.substr(1 * 52 + 1, 3), "Two");
    EXPECT_EQ(areas.substr(2 * 52 + 1, 5), "Three");
    EXPECT_EQ(areas.substr(3 * 52 + 1, 4), "Mail");

    morvek.SendText("Q");
    ASSERT_TRUE(morvek.WaitForText("Bulletins In Record"));
    morvek.SendText("Q");
    EXPECT_EQ(morvek.WaitForExit(), 0);
    EXPECT_EQ(ReadFileBytes(directory.PathOf("KIVQWK.CFG")), "1\r\nRGDATA\r\n");
}
