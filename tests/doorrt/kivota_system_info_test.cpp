// build/bin/kivota under a pseudo-terminal on a board directory with one drop file per BBS
// type: the system information window at start-up shows what the door read, on the screen as
// the sysop sees it.
#include "support/pty_program.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Length of the KIVOTA.DAT both tests fill with zero bytes before they start the program.
constexpr size_t BulletinRecordBytes = 15267;

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

// Fields lie at fixed offsets in 128 blanks. Each replacement is as long as the stretch it
// overwrites; a longer or shorter one would shift the later fields and change the record's size.
// The rate is cut to two digits here: "96" is shown as 9600. The 2700 seconds become 45 minutes,
// which is under MAXTIME 60 and so shown uncut.
std::string Pcboard12Record() {
    std::string record(128, ' ');
    record.replace(10, 2, "96");
    record.replace(14, 8, "JOHN DOE");
    record[57] = '1';
    // 2700 seconds as a BASIC single at 72 (1.318359375 x 2^11); B and C are zero.
    record.replace(72, 4, std::string("\x00\xC0\x28\x8C", 4));
    // The record starts as blanks, and four 0x20 bytes read as a BASIC single are not zero, so
    // these two have to be cleared.
    record.replace(76, 8, std::string(8, '\0'));
    return record;
}

// Unlike the version 12 record, this one spells the rate out in full, holds the time as a binary
// number of minutes and names its own COM port.
std::string Pcboard14Record() {
    std::string record(128, ' ');
    record[11] = 'Y';
    record.replace(13, 5, "14400");
    record.replace(25, 3, "ANN");
    record.replace(84, 7, "ANN LEE");
    // 90 + 0 x 256 = 90 minutes, more than the MAXTIME of 60 in the configuration, so the window
    // shows 60.
    record[109] = 90;  // minutes, little-endian
    record[110] = 0;
    // The port is the digit as a character, not the number 3.
    record[125] = '3';
    return record;
}

struct BoardCase {
    std::string bbstype;  // the configuration line's value; empty: none
    std::vector<std::string> switches;
    std::string drop_file;  // name in the drop directory; empty: none
    std::string drop_bytes;
    std::string typed;   // answer to the local logon
    std::string window;  // "Baud rate" to "Drop file" lines as shown
};

const BoardCase Cases[] = {
    {"LOCAL",
     {},
     "",
     "",
     "mary ann smith",
     "   Baud rate: 0\n       Local: TRUE\n    Graphics: 3\n   Time left: 60\n    Com Port: 0\n"
     "        User: MARY ANNSMITH\nAccess level: 255\n Node number: 1\n\nSoftware....: Local\nDrop file...: n/a"},
    {"SYSOP",
     {},
     "",
     "",
     "",
     "   Baud rate: 0\n       Local: TRUE\n    Graphics: 3\n   Time left: 60\n    Com Port: 0\n"
     "        User: KORRE DALSO\nAccess level: 255\n Node number: 1\n\nSoftware....: Sysop\nDrop file...: n/a"},
    {"DOORSYS",
     {"/M"},
     "",
     "",
     "",
     "   Baud rate: 0\n       Local: TRUE\n    Graphics: 3\n   Time left: 60\n    Com Port: 0\n"
     "        User: SYSTEM MAINT\nAccess level: 0\n Node number: 1\n\nSoftware....: Maint\nDrop file...: n/a"},
    {"DOORSYS",
     {"/S"},
     "DORINFO1.DEF",
     "BBS\r\nKORRE\r\nDALSO\r\nCOM0\r\nLOCAL\r\n0\r\nKIM\r\nPARK\r\nX\r\n1\r\n20\r\n30\r\n",
     "",
     "   Baud rate: 0\n       Local: TRUE\n    Graphics: 2\n   Time left: 30\n    Com Port: 0\n"
     "        User: KIM PARK\nAccess level: 20\n Node number: 1\n\nSoftware....: QBBS\nDrop file...: DORINFO1.DEF"},
    {"QUICK",
     {"/N2"},
     "dorinfo2.def",
     "BBS\nKORRE\nDALSO\nCOM2\n19200 BAUD\n0\nKIM\nPARK\nX\n0\n20\n30\n",
     "",
     "   Baud rate: 19200\n       Local: FALSE\n    Graphics: 1\n   Time left: 30\n    Com Port: 2\n"
     "        User: KIM PARK\nAccess level: 20\n Node number: 2\n\nSoftware....: RBBS 16+\nDrop file...: DORINFO2.DEF"},
    {"RBBS",
     {},
     "DORINFO1.DEF",
     "BBS\nKORRE\nDALSO\nCOM1\n57600\n0\nKIM\nPARK\nX\n1\n20\n30\n",
     "",
     "   Baud rate: 57600\n       Local: FALSE\n    Graphics: 2\n   Time left: 30\n    Com Port: 1\n"
     "        User: KIM PARK\nAccess level: 20\n Node number: 1\n\nSoftware....: RBBS 16+\nDrop file...: DORINFO1.DEF"},
    {"PCB12",
     {},
     "PCBOARD.SYS",
     Pcboard12Record(),
     "",
     "   Baud rate: 9600\n       Local: FALSE\n    Graphics: 3\n   Time left: 45\n    Com Port: 2\n"
     "        User: JOHN DOE\nAccess level: 0\n Node number: 1\n\nSoftware....: PCBoard 12\nDrop file...: PCBOARD.SYS"},
    {"PCB14",
     {},
     "pcboard.sys",
     Pcboard14Record(),
     "",
     "   Baud rate: 14400\n       Local: FALSE\n    Graphics: 3\n   Time left: 60\n    Com Port: 3\n"
     "        User: ANN LEE\nAccess level: 50\n Node number: 1\n\nSoftware....: PCBoard 14\nDrop file...: PCBOARD.SYS"},
    {"WWIV",
     {},
     "chain.txt",
     "1\nJOHN Q PUBLIC\nJohn\n\n33\nM\n0\n01/01/93\n80\n25\n200\n0\n0\n1\n1\n1830.00\nG\nD\nL\n2400\n1\nWWIV Land\nWayne Bell\n",
     "",
     "   Baud rate: 2400\n       Local: FALSE\n    Graphics: 3\n   Time left: 31\n    Com Port: 1\n"
     "        User: JOHN QPUBLIC\nAccess level: 200\n Node number: 1\n\nSoftware....: WWIV\nDrop file...: CHAIN.TXT"},
    {"PHOENIX",
     {},
     "INFO.BBS",
     "MARY ANN SMITH\r\n9600\r\n2\r\n50\r\nFALSE\r\nX\r\n30\r\nTRUE\r\nEND\r\n",
     "",
     "   Baud rate: 9600\n       Local: FALSE\n    Graphics: 3\n   Time left: 30\n    Com Port: 2\n"
     "        User: MARY ANN SMITH\nAccess level: 50\n Node number: 1\n\nSoftware....: Phoenix\nDrop file...: INFO.BBS"},
    {"WILDCAT",
     {},
     "Callinfo.Bbs",
     "MARY SMITH\n\n\n20\n15\nMONO\n" + std::string(21, '\n') + "REMOTE\nCOM4\n\n4800\n",
     "",
     "   Baud rate: 4800\n       Local: FALSE\n    Graphics: 1\n   Time left: 15\n    Com Port: 4\n"
     "        User: MARY SMITH\nAccess level: 20\n Node number: 1\n\nSoftware....: Wildcat\nDrop file...: CALLINFO.BBS"},
    {"DOORSYS",
     {},
     "door.sys",
     "COM1:\n115200\n8\n1\n38400\nY\nY\nY\nY\nmary ann smith\nTown\n5\n5\nX\r\n10\n5\n01/01/93\n1500\n200\nGR\n",
     "",
     "   Baud rate: 38400\n       Local: FALSE\n    Graphics: 3\n   Time left: 60\n    Com Port: 1\n"
     "        User: MARY ANNSMITH\nAccess level: 10\n Node number: 1\n\nSoftware....: DOORSYS\nDrop file...: DOOR.SYS"},
    {"SPITFIRE",
     {},
     "SFDOORS.DAT",
     "7\njohn q doe\nX\nJOHN\n14400\n1\n60\n\n\nTRUE\n30\n",
     "",
     "   Baud rate: 14400\n       Local: FALSE\n    Graphics: 3\n   Time left: 60\n    Com Port: 1\n"
     "        User: JOHN QDOE\nAccess level: 30\n Node number: 1\n\nSoftware....: Spitfire\nDrop file...: SFDOORS.DAT"},
    {"2AM",
     {},
     "JUMPER.DAT",
     "\n\n\n\nJane\nDoe\n\n40\n2\n2400\n\n\n\n\nTRUE\nFALSE\n",
     "",
     "   Baud rate: 2400\n       Local: FALSE\n    Graphics: 2\n   Time left: 40\n    Com Port: 2\n"
     "        User: JANE DOE\nAccess level: 0\n Node number: 1\n\nSoftware....: 2am-bbs\nDrop file...: JUMPER.DAT"},
};

TEST(KivotaSystemInfo, EachBbsTypeShowsWhatItsDropFileSaid) {
    for (const BoardCase& c : Cases) {
        TemporaryDirectory board;
        const std::string drop_directory = board.PathOf("bbs");
        ASSERT_EQ(mkdir(drop_directory.c_str(), 0755), 0);
        WriteFileBytes(board.PathOf("KIVOTA.DAT"), std::string(BulletinRecordBytes, '\0'));
        // COMPORT stands for PCBoard 12 only; MAXTIME cuts the logons' 120 minutes to 60.
        WriteFileBytes(board.PathOf("KIVOTA.CTL"),
                       "SYSOPFIRST Korre\r\nSYSOPLAST Dalso\r\nBBSTYPE " + c.bbstype +
                           "\r\nCOMPORT 2\r\nMAXTIME 60\r\n");
        if (!c.drop_file.empty()) WriteFileBytes(drop_directory + "/" + c.drop_file, c.drop_bytes);
        std::vector<std::string> arguments = {"/P" + drop_directory};
        arguments.insert(arguments.end(), c.switches.begin(), c.switches.end());

        support::PtyProgram kivota("kivota",
                                   {.arguments = arguments, .working_directory = board.Path()});
        if (c.bbstype == "LOCAL") {
            ASSERT_TRUE(kivota.WaitForText("Please enter your name below")) << kivota.ScreenText();
            kivota.SendText(c.typed);
            kivota.SendKey(VTERM_KEY_ENTER);
        }
        const std::string expected = c.window + "\nDrop Path...: " + Upper(drop_directory) + "\\";
        EXPECT_TRUE(kivota.WaitForText(expected)) << c.bbstype << "\n" << kivota.ScreenText();
        EXPECT_TRUE(kivota.WaitForText("Current System Information")) << c.bbstype;
    }
}

// The runtime's notices on the real program: bells around the line, then the stop.
TEST(KivotaSystemInfo, NoticesRingAndStop) {
    const struct {
        std::string configuration;  // empty: no KIVOTA.CTL
        std::string notice;
        int exit_code;
    } cases[] = {
        {"", "ERROR: Configuration file, KIVOTA.CTL, is missing!", 2},
        {"BBSTYPE FIDO\r\n", "ERROR: Invalid parameter", 0},
        {"BBSTYPE DOORSYS\r\n", "ERROR: Cannot load DOOR.SYS", 0},
    };
    for (const auto& c : cases) {
        TemporaryDirectory board;
        WriteFileBytes(board.PathOf("KIVOTA.DAT"), std::string(BulletinRecordBytes, '\0'));
        if (!c.configuration.empty()) WriteFileBytes(board.PathOf("KIVOTA.CTL"), c.configuration);
        support::PtyProgram kivota(
            "kivota", {.arguments = {"/P" + board.Path()}, .working_directory = board.Path()});
        EXPECT_TRUE(kivota.WaitForText(c.notice)) << kivota.ScreenText();
        EXPECT_EQ(kivota.WaitForExit(), c.exit_code) << c.notice;
        EXPECT_EQ(kivota.Bells(), 4) << c.notice;
    }
}

}  // namespace
