// The drop files as WWIV 5.9, Magicka 0.9 and Synchronet 3.22 write them, byte for byte (lower
// case names, LF, CR LF and both in one file, blanks before numbers), read through ReadDropFile;
// and a DORINFO1.DEF that Magicka writes for every node, read for node 2.
#include "doorrt/drop_files/drop_file.h"

#include "doorrt/config/door_config.h"
#include "doorrt/supervision/call_log.h"
#include "platform/start/com_lines.h"
#include "runtime_fixture.h"
#include "support/host_files.h"
#include "support/standard_error_capture.h"

namespace {

class HostDropFiles : public RuntimeFixture {
protected:
    HostDropFiles() { DoorInfo.DropPath = m_directory.Path() + "/"; }
    ~HostDropFiles() override { platform::SetComLine(1, ""); }

    // The file copied into the drop directory under its own name, then read as the BBS type.
    std::optional<int> ReadHostFile(std::string_view host, std::string_view name,
                                    uint8_t bbs_type) {
        WriteFileBytes(m_directory.PathOf(std::string(name)), HostFile(host, name));
        DoorInfo.BbsType = bbs_type;
        return HaltOf([] { ReadDropFile(); });
    }
};

constexpr uint8_t Wwiv = 5, Quick = 3, DoorSys = 11, Door32 = 14;

// What each file tells about its caller, as the host's notes on the files give it: WWIV's caller
// "Jane Q Tester", alias TESTER, security 50, 48 minutes (2880 s; CHAIN.TXT's 2997.00 s round to
// 50); Magicka's "Jane Tester", security 10, 240 minutes; Synchronet's 239 minutes.
TEST_F(HostDropFiles, EachFileGivesItsCaller) {
    const struct {
        std::string_view host, file;
        uint8_t bbs_type;
        bool color_one;
        std::string first, last;
        uint16_t security;
        int16_t minutes;
        uint8_t graphics;
        bool local;
        uint32_t rate;
    } cases[] = {
        {"wwiv-stdio", "chain.txt", Wwiv, false, "TESTER", "", 50, 50, 3, false, 38400},
        {"wwiv-stdio", "door.sys", DoorSys, false, "JANE", "QTESTER", 50, 48, 3, false, 38400},
        {"wwiv-stdio", "door32.sys", Door32, false, "JANE", "QTESTER", 50, 48, 3, true, 38400},
        {"wwiv-stdio", "dorinfo1.def", Quick, true, "TESTER", "", 50, 48, 3, false, 38400},
        {"magicka-stdio", "door.sys", DoorSys, false, "JANE", "TESTER", 10, 240, 3, false, 38400},
        {"magicka-stdio", "door32.sys", Door32, false, "JANE", "TESTER", 10, 240, 3, false, 38400},
        {"magicka-stdio", "dorinfo1.def", Quick, true, "JANE", "TESTER", 10, 240, 3, false, 38400},
        {"synchronet-stdio", "DOOR32.SYS", Door32, false, "JANE", "QTESTER", 50, 239, 3, true,
         38400},
        {"synchronet-stdio", "CHAIN.TXT", Wwiv, false, "TESTER", "", 50, 240, 3, false, 38400},
    };
    for (const auto& c : cases) {
        const std::string label = std::string(c.host) + "/" + std::string(c.file);
        platform::SetComLine(1, "");
        DoorInfo.Node = 1;
        DoorInfo.ColorOne = c.color_one;
        ASSERT_EQ(ReadHostFile(c.host, c.file, c.bbs_type), std::nullopt) << label << "\n"
                                                                          << ScreenText();
        EXPECT_EQ(DoorInfo.FirstName, c.first) << label;
        EXPECT_EQ(DoorInfo.LastName, c.last) << label;
        EXPECT_EQ(DoorInfo.AccessLevel, c.security) << label;
        EXPECT_EQ(DoorInfo.TimeAllowed, c.minutes) << label;
        EXPECT_EQ(DoorInfo.Graphics, c.graphics) << label;
        EXPECT_EQ(DoorInfo.LocalMode, c.local) << label;
        EXPECT_EQ(DoorInfo.ComPort, c.local ? 0 : 1) << label;
        EXPECT_EQ(DoorInfo.BaudRate, c.rate) << label;
        std::remove(m_directory.PathOf(std::string(c.file)).c_str());
    }
}

// WWIV's CHAIN.TXT also names the board and its sysop (lines 22 and 23), after the one line that
// ends in CR LF.
TEST_F(HostDropFiles, WwivChainTxtNamesTheBoardAndTheSysop) {
    ASSERT_EQ(ReadHostFile("wwiv-stdio", "chain.txt", Wwiv), std::nullopt) << ScreenText();
    EXPECT_EQ(DoorInfo.BbsName, "Kivota Rig BBS");
    EXPECT_EQ(DoorInfo.SysopFirst, "Sy");  // "Sy Sop"
    EXPECT_EQ(DoorInfo.SysopLast, "Sop");
}

// Magicka writes dorinfo1.def whatever the node: for node 2 it is read in place of the missing
// DORINFO2.DEF, and standard error and the call log say so.
TEST_F(HostDropFiles, DorinfoOneServesANodeWhoseOwnFileIsMissing) {
    WriteFileBytes(m_directory.PathOf("KIVOTA.CTL"),
                   "BBSTYPE QUICK\r\nCOLOR1\r\nLOGFILE calls.log\r\n");
    ReadDoorConfig("KIVOTA.CTL");
    DoorInfo.DropPath = m_directory.Path() + "/";
    DoorInfo.Node = 2;
    StandardErrorCapture standard_error;
    ASSERT_EQ(ReadHostFile("magicka-stdio", "dorinfo1.def", Quick), std::nullopt) << ScreenText();
    EXPECT_EQ(DoorInfo.FirstName, "JANE");
    EXPECT_EQ(DoorInfo.TimeAllowed, 240);
    const std::string line =
        m_directory.PathOf("DORINFO2.DEF") + " is not there: reading " +
        m_directory.PathOf("dorinfo1.def") +
        " for node 2 (some BBSes, Magicka among them, write DORINFO1.DEF for every node)";
    EXPECT_EQ(standard_error.Text(), line + "\n");
    const std::string log = ReadFileBytes(m_directory.PathOf("calls.log"));
    EXPECT_NE(log.find("node 2: notice " + line + "\n"), std::string::npos) << log;
}

// The node's own file comes first; without either the notice names the node's own.
TEST_F(HostDropFiles, TheNodesOwnDorinfoComesFirst) {
    DoorInfo.Node = 2;
    WriteFileBytes(m_directory.PathOf("DORINFO2.DEF"), HostFile("wwiv-stdio", "dorinfo1.def"));
    ASSERT_EQ(ReadHostFile("magicka-stdio", "dorinfo1.def", Quick), std::nullopt) << ScreenText();
    EXPECT_EQ(DoorInfo.FirstName, "TESTER");
    std::remove(m_directory.PathOf("DORINFO2.DEF").c_str());
    std::remove(m_directory.PathOf("dorinfo1.def").c_str());
    EXPECT_EQ(HaltOf([] { ReadDropFile(); }), 0);
    EXPECT_NE(ScreenText().find("ERROR: Can't open DORINFO2.DEF"), std::string::npos)
        << ScreenText();
}

}  // namespace
