#include "doorrt/supervision/system_info.h"

#include "runtime_fixture.h"

namespace {

class SystemInfoWindow : public RuntimeFixture {};

TEST_F(SystemInfoWindow, ShowsTheCallAndTheDropFileOfTheNode) {
    DoorInfo.BbsType = 7;
    DoorInfo.Node = 2;
    DoorInfo.BaudRate = 38400;
    DoorInfo.LocalMode = false;
    DoorInfo.Graphics = 3;
    DoorInfo.TimeAllowed = 45;
    DoorInfo.ComPort = 1;
    DoorInfo.FirstName = "MARY";
    DoorInfo.LastName = "SMITH";
    DoorInfo.AccessLevel = 100;
    DoorInfo.DropPath = "C:\\BBS\\";
    SystemInfo();
    const std::string bar(28, '\xC4');
    EXPECT_EQ(ScreenText(), "\n\xDA" + bar + "\xBF\n\xB3 Current System Information \xB3\n\xC0" +
                                bar +
                                "\xD9\n\n"
                                "   Baud rate: 38400\n"
                                "       Local: FALSE\n"
                                "    Graphics: 3\n"
                                "   Time left: 45\n"
                                "    Com Port: 1\n"
                                "        User: MARY SMITH\n"
                                "Access level: 100\n"
                                " Node number: 2\n"
                                "\n"
                                "Software....: RBBS 16+\n"
                                "Drop file...: DORINFO2.DEF\n"
                                "Drop Path...: C:\\BBS\\\n" +
                                std::string(8, '\n'));
    EXPECT_EQ(PausedMs(), 250);
}

TEST_F(SystemInfoWindow, ControlsInTheNameAreGlyphs) {
    DoorInfo.FirstName = "A\x08\x07\x1B";
    DoorInfo.LastName = "B";
    SystemInfo();
    EXPECT_NE(ScreenText().find("\n        User: A\x08\x07\x1B B\nAccess level: "),
              std::string::npos)
        << ScreenText();
}

TEST_F(SystemInfoWindow, TypeNamesAndDropFiles) {
    const struct {
        uint8_t type;
        std::string software, drop_file;
    } cases[] = {
        {0, "Maint", "n/a"},
        {1, "Local", "n/a"},
        {2, "Sysop", "n/a"},
        {3, "QBBS", "DORINFO1.DEF"},
        {4, "PCBoard 12", "PCBOARD.SYS"},
        {5, "WWIV", "CHAIN.TXT"},
        {6, "n/a", ""},
        {7, "RBBS 16+", "DORINFO1.DEF"},
        {8, "Phoenix", "INFO.BBS"},
        {9, "Wildcat", "CALLINFO.BBS"},
        {10, "PCBoard 14", "PCBOARD.SYS"},
        {11, "DOORSYS", "DOOR.SYS"},
        {12, "Spitfire", "SFDOORS.DAT"},
        {13, "2am-bbs", "JUMPER.DAT"},
        {14, "DOOR32", "DOOR32.SYS"},
        {15, "n/a", ""},
    };
    for (const auto& c : cases) {
        platform::StartHeadlessConsole();
        DoorInfo.BbsType = c.type;
        DoorInfo.Node = 1;
        SystemInfo();
        const std::string screen = ScreenText();
        // The screen rows are read without trailing blanks.
        const std::string drop_file_row =
            c.drop_file.empty() ? "Drop file...:" : "Drop file...: " + c.drop_file;
        EXPECT_NE(screen.find("\nSoftware....: " + c.software + "\n" + drop_file_row + "\n"),
                  std::string::npos)
            << int(c.type) << screen;
    }
}

}  // namespace
