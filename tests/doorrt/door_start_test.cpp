#include "doorrt/supervision/door_start.h"

#include "doorrt/output/door_output.h"
#include "doorrt/output/door_stream.h"
#include "support/door_fixture.h"
#include "support/halt_throws.h"
#include "support/temporary_directory.h"

namespace {

// DoorStart reads KIVOTA.CTL from the current directory: the sysop's fast logon at the console.
class DoorStartTest : public DoorFixture {
protected:
    DoorStartTest() { WriteFileBytes(m_directory.PathOf("KIVOTA.CTL"), "BBSTYPE SYSOP\r\n"); }

    TemporaryDirectory m_directory;
};

TEST_F(DoorStartTest, SysopAtTheConsoleWithTheDefaults) {
    WriteFileBytes(m_directory.PathOf("KIVOTA.CTL"), "SYSOPFIRST korre\r\nBBSTYPE SYSOP\r\n");
    DoorStart("KIVOTA.CTL");
    EXPECT_EQ(DoorInfo.FirstName, "KORRE");
    EXPECT_EQ(DoorInfo.LastName, "DALSO");
    EXPECT_TRUE(DoorInfo.LocalMode);
    EXPECT_FALSE(DoorInfo.Run.LinkOpened);
    EXPECT_EQ(DoorInfo.Graphics, 3);
    EXPECT_EQ(DoorInfo.TimeAllowed, 120);
    EXPECT_EQ(DoorInfo.AccessLevel, 255);
    EXPECT_EQ(DoorInfo.Node, 1);
    EXPECT_TRUE(DoorInfo.MorePrompt);
    EXPECT_EQ(DoorInfo.ScreenRows, 25);
    // The clock of the fixture reads 21:30:15.50 at the start of its count: the call's seconds
    // count from 21:30:15.
    EXPECT_EQ(DoorInfo.StartMs, -500);
}

TEST_F(DoorStartTest, OutputScrollsAboveTheStatusRow) {
    // Starting from the full window shows that DoorStart itself narrows it.
    platform::Window(1, 1, 80, 25);
    DoorStart("KIVOTA.CTL");
    for (int line = 1; line <= 40; ++line)
        DoorWrite("line " + std::to_string(line) + "\r\n");
    EXPECT_EQ(Row(22), "line 40");
    EXPECT_EQ(Row(23), "");
    EXPECT_EQ(Row(24), "");
    EXPECT_EQ(platform::Screen().Window(), (platform::Rect{0, 0, 24, 80}));
}

TEST_F(DoorStartTest, BannerLinesAndAnOpenOutputChannel) {
    DoorStart("KIVOTA.CTL");
    // The banner follows the logon and the system information window.
    const int row = platform::Screen().CursorRow();
    EXPECT_EQ(Row(row - 4), "");
    EXPECT_NE(Row(row - 3), "");
    EXPECT_NE(Row(row - 2), "");
    EXPECT_EQ(Row(row - 1), "");
    EXPECT_EQ(DoorInfo.Run.LineCount, 5);
    DoorOutput << 42;
    EXPECT_EQ(Row(row), "42");
}

TEST_F(DoorStartTest, TheExitStepRestoresTheTextModeOnceAtTheEnd) {
    int previous_runs = 0;
    // A lambda passed as a plain procedure cannot capture a local, so it reaches the counter
    // through a static pointer.
    static int* runs = nullptr;
    runs = &previous_runs;
    // Installed before DoorStart, this procedure must still run, and just once, after the door
    // adds its own exit step.
    platform::InstallExitProcedure([] { ++*runs; });
    DoorStart("KIVOTA.CTL");
    // Bit 5 of the start line hides the BIOS cursor, so the visible cursor below proves the
    // restore.
    platform::BiosSetCursorShape(0x20, 0);
    DoorWrite("on screen");
    EXPECT_THROW(platform::Halt(0), ProgramHalted);
    EXPECT_EQ(Row(0), "");
    EXPECT_EQ(platform::Screen().Window(), (platform::Rect{0, 0, 25, 80}));
    EXPECT_TRUE(platform::Screen().CursorVisible());
    EXPECT_EQ(previous_runs, 1);
}

TEST_F(DoorStartTest, The43LineSettingGivesTheFiftyRowModeUntilTheEnd) {
    WriteFileBytes(m_directory.PathOf("KIVOTA.CTL"), "43LINE\r\nBBSTYPE SYSOP\r\n");
    DoorStart("KIVOTA.CTL");
    EXPECT_EQ(DoorInfo.ScreenRows, 50);
    EXPECT_EQ(platform::Screen().Rows(), 50);
    // One of the 50 rows is kept out of the window for the status row.
    EXPECT_EQ(platform::Screen().Window(), (platform::Rect{0, 0, 49, 80}));
    EXPECT_THROW(platform::Halt(0), ProgramHalted);
    EXPECT_EQ(platform::Screen().Rows(), 25);
}

}  // namespace
