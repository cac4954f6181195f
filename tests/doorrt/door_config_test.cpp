// ReadDoorConfig on real files: the defaults, the file, then the command line; the notices.
#include "doorrt/config/door_config.h"

#include "platform/dos/dos_path.h"
#include "runtime_fixture.h"

namespace {

// The tests write files into m_directory and pass ReadDoorConfig the bare name. HaltOf gives the
// exit code when the call stops the run and nullopt when it returns.
class DoorConfig : public RuntimeFixture {};

TEST_F(DoorConfig, ReadsAFileWithEveryKindOfLineEnd) {
    // CR LF, LF and a lone CR in one file; the last line has no line end at all.
    WriteFileBytes(
        m_directory.PathOf("KIVOTA.CTL"),
        "; Kivota configuration\r\nSYSOPFIRST  Mary Ann \r\nsysoplast Smith\nBBSNAME The Fortress\r"
        "BBSTYPE doorsys\r\nMAXTIME 60\nSTATFORE $0F\r\nINTERNAL\r\nSTATUS off");
    EXPECT_EQ(HaltOf([] { ReadDoorConfig("KIVOTA.CTL"); }), std::nullopt);
    EXPECT_EQ(DoorInfo.SysopFirst, "Mary Ann");
    EXPECT_EQ(DoorInfo.SysopLast, "Smith");
    EXPECT_EQ(DoorInfo.BbsName, "The Fortress");
    EXPECT_EQ(DoorInfo.BbsType, 11);
    EXPECT_EQ(DoorInfo.MaxTime, 60);
    EXPECT_EQ(DoorInfo.StatusFore, 15);
    EXPECT_FALSE(DoorInfo.UseFossil);
    EXPECT_FALSE(DoorInfo.StatusLine);
    EXPECT_EQ(ScreenText().find("ERROR"), std::string::npos);
}

TEST_F(DoorConfig, FileNameMatchesWhateverItsCase) {
    WriteFileBytes(m_directory.PathOf("kivota.ctl"), "QUIET\n");
    ReadDoorConfig("KIVOTA.CTL");
    EXPECT_TRUE(DoorInfo.Quiet);
}

TEST_F(DoorConfig, TabsLongLinesAndUnknownWordsChangeNothingTheyShouldNot) {
    WriteFileBytes(m_directory.PathOf("KIVOTA.CTL"),
                   "QUIET\tyes\r\n"  // one word with a tab: unknown
                   "FROBNICATE 12\r\n" +
                       std::string(300, 'x') + "\r\n" +  // a 300-character word
                       "BBSNAME " + std::string(300, 'n') +
                       "\r\n"  // cut to 255, 80, then 70
                       "MAXTIME 45 " +
                       std::string(300, '9') + "\r\n");
    EXPECT_EQ(HaltOf([] { ReadDoorConfig("KIVOTA.CTL"); }), std::nullopt);
    EXPECT_FALSE(DoorInfo.Quiet);
    EXPECT_EQ(DoorInfo.BbsName, std::string(70, 'n'));
    EXPECT_EQ(DoorInfo.MaxTime, 45);
}

// The file sets type 11 and /L then overrides it with 1; in the reverse order the file would win.
// The path is also put in upper case and given its closing backslash.
TEST_F(DoorConfig, CommandLineComesAfterTheFile) {
    WriteFileBytes(m_directory.PathOf("KIVOTA.CTL"), "BBSTYPE DOORSYS\r\n");
    DoorArguments = {"/pc:\\bbs", "/N2", "/L"};
    ReadDoorConfig("KIVOTA.CTL");
    EXPECT_EQ(DoorInfo.BbsType, 1);
    EXPECT_EQ(DoorInfo.Node, 2);
    EXPECT_EQ(DoorInfo.DropPath, "C:\\BBS\\");
}

TEST_F(DoorConfig, InvalidParameterStopsWithExitCodeZero) {
    WriteFileBytes(m_directory.PathOf("KIVOTA.CTL"), "QUIET\r\nBBSTYPE\r\nMONO\r\n");
    EXPECT_EQ(HaltOf([] { ReadDoorConfig("KIVOTA.CTL"); }), 0);
    EXPECT_TRUE(DoorInfo.Quiet);       // read before the bad line
    EXPECT_TRUE(DoorInfo.LocalColor);  // never read
    EXPECT_EQ(ScreenText().find("ERROR: Invalid parameter\n"), 0u) << ScreenText();
    EXPECT_EQ(ScreenText().find("BBSTYPE"), std::string::npos);
    EXPECT_EQ(PausedMs(), 2000);
}

TEST_F(DoorConfig, StatusWithAnotherValueStops) {
    WriteFileBytes(m_directory.PathOf("KIVOTA.CTL"), "STATUS maybe\r\n");
    EXPECT_EQ(HaltOf([] { ReadDoorConfig("KIVOTA.CTL"); }), 0);
    EXPECT_NE(ScreenText().find("ERROR: Invalid parameter"), std::string::npos);
}

TEST_F(DoorConfig, MissingFileStopsWithFileNotFound) {
    EXPECT_EQ(HaltOf([] { ReadDoorConfig("KIVOTA.CTL"); }), 2);
    EXPECT_NE(ScreenText().find("ERROR: Configuration file, KIVOTA.CTL, is missing!\n"),
              std::string::npos)
        << ScreenText();
    EXPECT_EQ(PausedMs(), 2000);
}

TEST_F(DoorConfig, EmptyAndBinaryFilesLeaveTheDefaults) {
    std::string binary;
    for (int i = 0; i < 4096; ++i)
        binary += char(i * 131 + 7);
    for (const std::string& contents : {std::string(), binary}) {
        DoorInfo = DoorInfoRecord{};
        DoorInfo.MaxTime = 1;
        WriteFileBytes(m_directory.PathOf("KIVOTA.CTL"), contents);
        EXPECT_EQ(HaltOf([] { ReadDoorConfig("KIVOTA.CTL"); }), std::nullopt);
        EXPECT_EQ(DoorInfo.MaxTime, 999);
        EXPECT_EQ(DoorInfo.BbsType, 1);
    }
}

// Where the configuration came from is the call's own: a new call (a fresh DoorInfo) has read no
// file, whatever the call before it read.
TEST_F(DoorConfig, ANewCallHasReadNoFile) {
    WriteFileBytes(m_directory.PathOf("KIVOTA.CTL"), "QUIET\r\nMAXTIME 60\r\n");
    ReadDoorConfig("KIVOTA.CTL");
    EXPECT_EQ(ConfigPlaceOf("MAXTIME"), platform::FullHostPath("KIVOTA.CTL") + " line 2");
    DoorInfo = DoorInfoRecord{};
    EXPECT_EQ(ConfigPlaceOf("MAXTIME"), "");
}

TEST_F(DoorConfig, ReportErrorRingsAroundTheLineAndPauses) {
    ReportError("Something went wrong", "what the sysop is told");
    // This compares the whole screen, so it also shows that the second text is not displayed
    // there.
    EXPECT_EQ(ScreenText(), "ERROR: Something went wrong\n" + std::string(24, '\n'));
    EXPECT_EQ(PausedMs(), 2000);
}

}  // namespace
