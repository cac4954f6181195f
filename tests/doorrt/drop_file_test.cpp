// ReadDropFile on real files in a drop directory: names in any case, any line ends, the
// notices and stops, the logons at the console, and the port that stands afterwards.
#include "doorrt/drop_files/drop_file.h"

#include "doorrt/config/command_line_switches.h"
#include "doorrt/config/door_config.h"
#include "doorrt/supervision/call_end.h"
#include "doorrt/supervision/call_log.h"
#include "runtime_fixture.h"
#include "support/running_user.h"
#include "support/scripted_keys.h"
#include "support/standard_error_capture.h"

#include <array>
#include <cstring>
#include <sys/stat.h>

namespace {

class DropFile : public RuntimeFixture {
protected:
    DropFile() { DoorInfo.DropPath = m_directory.Path() + "/"; }

    void Write(std::string_view name, std::string_view bytes) {
        WriteFileBytes(m_directory.PathOf(name), bytes);
    }

    // Empty when ReadDropFile returns normally, otherwise the exit code with which it halted the
    // program.
    std::optional<int> Read() {
        return HaltOf([] { ReadDropFile(); });
    }
};

// DOOR.SYS as a Linux BBS writes it: LF line ends, with one CR LF mixed in.
constexpr std::string_view LinuxDoorSys =
    "COM1:\n115200\n8\n1\n38400\nY\nY\nY\nY\nmary ann smith\nSpringfield\n555-1212\n555-1212\n"
    "secret\r\n10\n5\n01/01/93\n1500\n200\nGR\n";

// The file is stored in lower case, while the notice on the screen keeps the reader's own
// spelling.
TEST_F(DropFile, DoorSysFromALinuxBbs) {
    DoorInfo.BbsType = 11;
    DoorInfo.MaxTime = 60;
    Write("door.sys", LinuxDoorSys);
    EXPECT_EQ(Read(), std::nullopt);
    EXPECT_EQ(DoorInfo.ComPort, 1);
    EXPECT_FALSE(DoorInfo.LocalMode);
    EXPECT_EQ(DoorInfo.BaudRate, 38400);
    EXPECT_EQ(DoorInfo.FirstName, "MARY");
    // The reader joins the words after the first name, so the space in "ann smith" is gone.
    EXPECT_EQ(DoorInfo.LastName, "ANNSMITH");
    EXPECT_EQ(DoorInfo.AccessLevel, 10);
    EXPECT_EQ(DoorInfo.TimeAllowed, 60);  // 200 cut to MAXTIME
    EXPECT_EQ(DoorInfo.Graphics, 3);
    EXPECT_TRUE(DoorInfo.Ansi);
    EXPECT_EQ(ScreenText().find("Opening \"DOOR.SYS\".\n"), 0u);
}

// The 52-line DOOR.SYS of most BBSes gives the caller's screen length on line 21; the 20 lines
// the door needs still do without it.
TEST_F(DropFile, DoorSysScreenLengthWhenTheFileHasIt) {
    DoorInfo.BbsType = 11;
    const struct {
        std::string after_line_20;
        uint16_t screen_length;
    } cases[] = {{"22\nY\n", 22}, {"24\n", 24}, {"", 0}};
    for (const auto& c : cases) {
        Write("door.sys", std::string(LinuxDoorSys) + c.after_line_20);
        EXPECT_EQ(Read(), std::nullopt);
        EXPECT_EQ(DoorInfo.ScreenLength, c.screen_length) << c.after_line_20;
    }
}

TEST_F(DropFile, NamesInAnyCaseAndAnUpperCasedDropPath) {
    // /P upper-cases the directory; the files are found all the same.
    ApplyCommandLine(DoorInfo, {"/P" + m_directory.Path()});
    // The first names differ from case to case, so a value left in DoorInfo by the previous read
    // would fail the check.
    const struct {
        uint8_t bbs_type;
        std::string file_name;
        std::string contents;
        std::string first_name;
    } cases[] = {
        {11, "Door.Sys", std::string(LinuxDoorSys), "MARY"},
        {5, "CHAIN.TXT", "1\r\nJOHN DOE\r\n", "JOHN"},
        {12, "sfdoors.dat", "1\nann lee\n", "ANN"},
        {3, "dorinfo1.def", "\n\n\nCOM1\n\n\nKIM\nPARK\n", "KIM"},
    };
    for (const auto& c : cases) {
        Write(c.file_name, c.contents + std::string(40, '\n'));  // every line its reader reads
        DoorInfo.BbsType = c.bbs_type;
        EXPECT_EQ(Read(), std::nullopt) << c.file_name;
        EXPECT_EQ(DoorInfo.FirstName, c.first_name) << c.file_name;
    }
}

TEST_F(DropFile, DorinfoOfNodeTwo) {
    DoorInfo.BbsType = 7;
    DoorInfo.Node = 2;
    Write("DORINFO1.DEF", "BBS\r\nS\r\nO\r\nCOM1\r\n2400 BAUD\r\n0\r\nWRONG\r\nNODE\r\n");
    Write("DORINFO2.DEF",
          "BBS\r\nS\r\nO\r\nCOM2\r\n9600 BAUD\r\n0\r\nRIGHT\r\nNODE\r\nX\r\n1\r\n20\r\n30\r\n");
    EXPECT_EQ(Read(), std::nullopt);
    EXPECT_EQ(DoorInfo.FirstName, "RIGHT");
    EXPECT_EQ(DoorInfo.ComPort, 2);
    EXPECT_EQ(DoorInfo.Node, 2);
    EXPECT_EQ(DoorInfo.TimeAllowed, 30);
}

TEST_F(DropFile, MissingFilesGiveTheReadersNotices) {
    // Types 3 and 7 build the file name from the node, including two digits as in DORINFO12.DEF. A
    // missing PCBOARD.SYS ends with exit code 0 like the others, unlike one that is too short,
    // which gives 100.
    const struct {
        uint8_t bbs_type;
        uint8_t node;
        std::string screen_start;
    } cases[] = {
        {3, 2, "ERROR: Can't open DORINFO2.DEF\n"},
        {7, 12, "ERROR: Can't open DORINFO12.DEF\n"},
        {4, 1, "ERROR: Can't read system file PCBOARD.SYS\n"},
        {5, 1, "Opening file \"Chain.txt\"\nERROR: Error in opening \"Chain.txt\"\n"},
        {8, 1, "Opening file \"info.bbs\"\nERROR: Error in opening \"info.bbs\"\n"},
        {9, 1, "Opening file \"Callinfo.bbs\".\nERROR: Error in opening \"Callinfo.bbs\"\n"},
        {10, 1, "ERROR: ... Unable to open pcboard.sys file...\n"},
        {11, 1, "Opening \"DOOR.SYS\".\nERROR: Cannot load DOOR.SYS\n"},
        {12, 1, "Opening \"SFDOORS.DAT\".\nERROR: Cannot load SFDOORS.DAT\n"},
        {13, 1, "Opening JUMPER.DAT\nERROR: Cannot open JUMPER.DAT\n"},
    };
    for (const auto& c : cases) {
        // The notice is expected at the very start of the screen, so the output of the previous
        // case has to go.
        platform::StartHeadlessConsole();
        DoorInfo.BbsType = c.bbs_type;
        DoorInfo.Node = c.node;
        EXPECT_EQ(Read(), 0) << int(c.bbs_type);
        EXPECT_EQ(ScreenText().find(c.screen_start), 0u) << ScreenText();
    }
}

constexpr std::pair<uint8_t, std::string_view> TextDropFileNames[] = {
    {3, "DORINFO1.DEF"}, {5, "CHAIN.TXT"},    {8, "INFO.BBS"},   {9, "CALLINFO.BBS"},
    {11, "DOOR.SYS"},    {12, "SFDOORS.DAT"}, {13, "JUMPER.DAT"}};

// Every file here has at least the lines its reader reads (empty lines at the end).
TEST_F(DropFile, BinaryAndLongLinedFilesReadAsEmptyOrZero) {
    std::string binary;
    for (int i = 0; i < 3000; ++i)
        binary += char(i * 97 + 13);
    const std::string long_lines =
        std::string(10000, '7') + "\r\n" + std::string(10000, 'x') + "\n";
    for (const std::string& contents : {binary, long_lines}) {
        for (const auto& [type, name] : TextDropFileNames) {
            DoorInfo.BbsType = type;
            Write(name, contents + std::string(40, '\n'));
            EXPECT_EQ(Read(), std::nullopt) << name;
            EXPECT_LE(DoorInfo.FirstName.size(), 30u);
            EXPECT_LE(DoorInfo.LastName.size(), 30u);
            EXPECT_LE(DoorInfo.BbsName.size(), 70u);
        }
    }
    // The long-lined DOOR.SYS gives a first line of 255 sevens (no number) and nothing else.
    DoorInfo.BbsType = 11;
    Write("DOOR.SYS", long_lines + std::string(40, '\n'));
    Read();
    EXPECT_EQ(DoorInfo.ComPort, 0);
    EXPECT_TRUE(DoorInfo.LocalMode);
}

// A file cut short or of another format under the reader's name: the reader's notice on the
// screen, exit code 0, and the sysop's line with the file's path and the first missing line on
// standard error and in the log.
class ShortDropFile : public DropFile {
protected:
    ShortDropFile() {
        WriteFileBytes(m_directory.PathOf("KIVOTA.CTL"),
                       "BBSTYPE DOORSYS\r\nLOGFILE calls.log\r\n");
        ReadDoorConfig("KIVOTA.CTL");
        DoorInfo.DropPath = m_directory.Path() + "/";
    }
    std::vector<std::string> LogEvents() const {
        std::vector<std::string> events;
        const std::string log = ReadFileBytes(m_directory.PathOf("calls.log"));
        for (size_t start = 0, end; (end = log.find('\n', start)) != std::string::npos;
             start = end + 1)
            events.push_back(log.substr(start + 28, end - start - 28));  // after "... node 1: "
        return events;
    }
    const std::string m_check = "check that BBSTYPE in " + m_directory.PathOf("KIVOTA.CTL") +
                                " line 1 names the drop file the BBS writes";
};

TEST_F(ShortDropFile, OneLineOfEveryTextFormat) {
    const struct {
        uint8_t bbs_type;
        std::string file_name;  // as on disk
        std::string format;
        int lines;
        std::string notice;
    } cases[] = {
        {3, "DORINFO1.DEF", "DORINFO1.DEF", 12, "ERROR: Can't open DORINFO1.DEF"},
        {5, "chain.txt", "CHAIN.TXT", 23, "ERROR: Error in opening \"Chain.txt\""},
        {8, "info.bbs", "INFO.BBS", 9, "ERROR: Error in opening \"info.bbs\""},
        {9, "callinfo.bbs", "CALLINFO.BBS", 31, "ERROR: Error in opening \"Callinfo.bbs\""},
        {11, "DOOR.SYS", "DOOR.SYS", 20, "ERROR: Cannot load DOOR.SYS"},
        {12, "SFDOORS.DAT", "SFDOORS.DAT", 11, "ERROR: Cannot load SFDOORS.DAT"},
        {13, "JUMPER.DAT", "JUMPER.DAT", 16, "ERROR: Cannot open JUMPER.DAT"},
        {14, "DOOR32.SYS", "DOOR32.SYS", 11, "ERROR: Cannot load DOOR32.SYS"},
    };
    for (const auto& c : cases) {
        platform::StartHeadlessConsole();
        std::remove(m_directory.PathOf("calls.log").c_str());
        StartCallLog();
        DoorInfo.BbsType = c.bbs_type;
        Write(c.file_name, "COM1:\r\n");
        StandardErrorCapture standard_error;
        EXPECT_EQ(Read(), 0) << c.format;
        EXPECT_NE(ScreenText().find(c.notice + "\n"), std::string::npos) << ScreenText();
        const std::string line = m_directory.PathOf(c.file_name) +
                                 " ends after line 1: line 2 is missing, and a " + c.format +
                                 " has " + std::to_string(c.lines) + " lines or more: " + m_check;
        EXPECT_EQ(standard_error.Text(), line + "\n");
        EXPECT_EQ(LogEvents(),
                  (std::vector<std::string>{"notice " + line, "end error: " + c.notice.substr(7)}));
    }
}

// A /P directory that does not exist is named with the letters it was given: upper-cased it
// would look like a fault of case. One that exists in another case is found (its own name).
TEST_F(ShortDropFile, MissingDropDirectoryNamedAsGiven) {
    DoorInfo.BbsType = 11;
    ASSERT_EQ(mkdir(m_directory.PathOf("Node1").c_str(), 0755), 0);
    const struct {
        std::string given;
        std::string named;
    } cases[] = {
        {"/P" + m_directory.PathOf("NonExistent"), m_directory.PathOf("NonExistent/DOOR.SYS")},
        {"/P" + m_directory.PathOf("node1/Missing") + "/",
         m_directory.PathOf("Node1/Missing/DOOR.SYS")},
    };
    for (const auto& c : cases) {
        ApplyCommandLine(DoorInfo, {c.given});
        StandardErrorCapture standard_error;
        EXPECT_EQ(Read(), 0) << c.given;
        EXPECT_EQ(standard_error.Text().substr(0, c.named.size() + 18),
                  c.named + " cannot be opened:")
            << c.given;
    }
}

TEST_F(ShortDropFile, EmptyAndCutShort) {
    DoorInfo.BbsType = 11;
    const struct {
        std::string contents;
        std::string what;
    } cases[] = {
        {"", "is empty: line 1 is missing"},
        {"COM1:\r\n0\r\n8\r\n1\r\n384",
         "ends after line 5: line 6 is missing"},  // no line end at the cut
        {std::string("COM1:\n") + std::string(18, '\n'), "ends after line 19: line 20 is missing"},
    };
    for (const auto& c : cases) {
        Write("DOOR.SYS", c.contents);
        StandardErrorCapture standard_error;
        EXPECT_EQ(Read(), 0) << c.what;
        EXPECT_EQ(standard_error.Text(), m_directory.PathOf("DOOR.SYS") + " " + c.what +
                                             ", and a DOOR.SYS has 20 lines or more: " + m_check +
                                             "\n");
    }
}

// PCBOARD.SYS stays the stop on I/O errors (exit code 100); its message names the full path.
TEST_F(ShortDropFile, OneLinePcboardSys) {
    for (const uint8_t type : {4, 10}) {
        std::remove(m_directory.PathOf("calls.log").c_str());
        StartCallLog();
        DoorInfo.BbsType = type;
        Write("PCBOARD.SYS", "COM1:\r\n");
        StandardErrorCapture standard_error;
        EXPECT_EQ(Read(), 100) << int(type);
        const std::string message =
            "Runtime error 100: cannot read " + m_directory.PathOf("PCBOARD.SYS") +
            ": Disk read error (it holds 7 of the 128 bytes of a PCBOARD.SYS; " + m_check +
            "); running as user " + RunningUser();
        EXPECT_EQ(standard_error.Text(), message + "\n");
        EXPECT_EQ(LogEvents(), (std::vector<std::string>{"end error: " + message}));
    }
}

// Builds a PCBOARD.SYS record of blanks, with fields at offsets counted from 0. Below 128 bytes it
// stays blank, which is enough for tests that need only the wrong length.
std::string PcboardRecord(size_t size) {
    std::string record(size, ' ');
    if (size >= 128) {
        // The field holds just two digits of the rate: "96" is read as 9600.
        record.replace(10, 2, "96");
        record.replace(14, 8, "JOHN DOE");
        // 3600.0 as a BASIC single at 72: 1.7578125 x 2^11.
        const char seconds[4] = {0x00, 0x00, 0x61, char(0x8C)};
        // The length is passed explicitly because the first byte is NUL, which would otherwise end
        // the string at once. The 3600 seconds come out as 60 minutes in TimeAllowed.
        record.replace(72, 4, seconds, 4);
        record.replace(76, 8, std::string(8, '\0'));
    }
    return record;
}

TEST_F(DropFile, Pcboard12TakesTheConfiguredPort) {
    DoorInfo.BbsType = 4;
    // The value in ComPort before the read serves as the configured port, and this format offers
    // none to replace it.
    DoorInfo.ComPort = 3;  // COMPORT 3
    // Only the first 128 bytes count, so the text behind the record must do no harm.
    Write("PCBOARD.SYS", PcboardRecord(128) + "more bytes after the record");
    EXPECT_EQ(Read(), std::nullopt);
    EXPECT_EQ(DoorInfo.ComPort, 3);
    EXPECT_EQ(DoorInfo.BaudRate, 9600);
    EXPECT_EQ(DoorInfo.FirstName, "JOHN");
    EXPECT_EQ(DoorInfo.LastName, "DOE");
    EXPECT_EQ(DoorInfo.TimeAllowed, 60);
}

// One byte too few is treated like an empty file: a halt with code 100, with no attempt to use the
// part that is there.
TEST_F(DropFile, PcboardRecordOf127BytesIsAReadError) {
    for (uint8_t type : {4, 10}) {
        DoorInfo.BbsType = type;
        Write("PCBOARD.SYS", PcboardRecord(127));
        EXPECT_EQ(Read(), 100) << int(type);
        Write("PCBOARD.SYS", "");
        EXPECT_EQ(Read(), 100) << int(type);
    }
}

TEST_F(DropFile, ForcedPortReplacesTheDropFilesPort) {
    DoorInfo.BbsType = 11;
    DoorInfo.ComPort = 2;
    DoorInfo.ComPortForced = true;
    Write("DOOR.SYS", LinuxDoorSys);
    Read();
    EXPECT_EQ(DoorInfo.ComPort, 2);
    // ComPort still holds 2 here, but without the force the same file puts its own COM1 back.
    DoorInfo.ComPortForced = false;
    Read();
    EXPECT_EQ(DoorInfo.ComPort, 1);
}

// No file is written, and yet the read succeeds. The name is still upper-cased and the time kept,
// while the baud rate and port are cleared, even though the port is forced.
TEST_F(DropFile, TypeSixReadsNothing) {
    DoorInfo.BbsType = 6;
    DoorInfo.FirstName = "kept";
    DoorInfo.TimeAllowed = 12;
    DoorInfo.BaudRate = 2400;
    DoorInfo.ComPort = 2;
    DoorInfo.ComPortForced = true;
    EXPECT_EQ(Read(), std::nullopt);
    EXPECT_EQ(DoorInfo.FirstName, "KEPT");
    EXPECT_EQ(DoorInfo.TimeAllowed, 12);
    EXPECT_EQ(DoorInfo.BaudRate, 0);
    EXPECT_EQ(DoorInfo.ComPort, 0);
}

TEST_F(DropFile, MaintenanceLogon) {
    DoorInfo.BbsType = 0;
    // Starting from node 0 shows that this logon, too, ends with node 1.
    DoorInfo.Node = 0;
    EXPECT_EQ(Read(), std::nullopt);
    EXPECT_TRUE(DoorInfo.LocalMode);
    EXPECT_EQ(DoorInfo.FirstName, "SYSTEM");
    EXPECT_EQ(DoorInfo.LastName, "MAINT");
    EXPECT_EQ(DoorInfo.TimeAllowed, 120);
    EXPECT_EQ(DoorInfo.Graphics, 3);
    EXPECT_EQ(DoorInfo.Node, 1);
    // The logon prints nothing: each of the 25 empty rows contributes just its line end.
    EXPECT_EQ(ScreenText(), std::string(25, '\n'));
}

const std::string LocalLogonScreen =
    "\n"
    "\xDA" +
    std::string(31, '\xC4') +
    "\xBF\n"
    "\xB3          Local Logon          \xB3\n"
    "\xC0" +
    std::string(31, '\xC4') +
    "\xD9\n"
    "\n"
    "Please enter your name below (or leave blank for Mary Ann Smith):\n";

TEST_F(DropFile, LocalLogonWithAFullName) {
    DoorInfo.BbsType = 1;
    DoorInfo.SysopFirst = "Mary Ann";
    DoorInfo.SysopLast = "Smith";
    // A typed name is split at the first space and the rest joined, so the middle name moves into
    // the last name: MARY and ANNSMITH.
    QueueText("mary ann smith\r");
    EXPECT_EQ(Read(), std::nullopt);
    EXPECT_EQ(DoorInfo.FirstName, "MARY");
    EXPECT_EQ(DoorInfo.LastName, "ANNSMITH");
    EXPECT_TRUE(DoorInfo.LocalMode);
    EXPECT_EQ(DoorInfo.Graphics, 3);
    EXPECT_TRUE(DoorInfo.Ansi);
    EXPECT_EQ(DoorInfo.TimeAllowed, 120);
    EXPECT_EQ(DoorInfo.AccessLevel, 255);
    EXPECT_EQ(ScreenText().find(LocalLogonScreen + ">mary ann smith\n"), 0u) << ScreenText();
}

TEST_F(DropFile, LocalLogonEmptyReplyTakesTheSysop) {
    DoorInfo.BbsType = 1;
    DoorInfo.SysopFirst = "Mary Ann";
    DoorInfo.SysopLast = "Smith";
    // An empty reply takes the two configured names as they are, without splitting them again, so
    // MARY ANN keeps its space.
    QueueText("\r");
    Read();
    EXPECT_EQ(DoorInfo.FirstName, "MARY ANN");
    EXPECT_EQ(DoorInfo.LastName, "SMITH");
}

TEST_F(DropFile, LocalLogonAsksForTheLastNameAndTakesTheNodeArgument) {
    DoorInfo.BbsType = 1;
    DoorArguments = {"3", "/L"};
    QueueText("cher\rbono\r");
    Read();
    EXPECT_EQ(DoorInfo.FirstName, "CHER");
    EXPECT_EQ(DoorInfo.LastName, "BONO");
    EXPECT_EQ(DoorInfo.Node, 3);
    EXPECT_NE(ScreenText().find(">cher\nPlease enter your last name:\n>bono\n"), std::string::npos)
        << ScreenText();
}

// Esc or Ctrl-C at either name question: nobody logged on, and the run ends as one without a
// caller.
TEST_F(DropFile, LocalLogonLeftWithEscapeOrCtrlC) {
    DoorInfo.BbsType = 1;
    for (const std::string keys : {"\x1B", "\x03", "mar\x1B", "cher\r\x03", "cher\rbo\x1B"}) {
        ForgetCallEnd();
        QueueText(keys);
        EXPECT_EQ(Read(), 0) << testing::PrintToString(keys);
        EXPECT_EQ(CallEndText(), "no caller connected") << testing::PrintToString(keys);
    }
}

TEST_F(DropFile, SysopFastLogon) {
    DoorInfo.BbsType = 2;
    DoorInfo.SysopFirst = "Korre";
    EXPECT_EQ(Read(), std::nullopt);
    EXPECT_EQ(DoorInfo.FirstName, "KORRE");
    EXPECT_EQ(DoorInfo.LastName, "DALSO");
    EXPECT_EQ(DoorInfo.AccessLevel, 255);
    EXPECT_EQ(DoorInfo.TimeAllowed, 120);
    EXPECT_EQ(ScreenText().find("\n\xDA" + std::string(31, '\xC4') +
                                "\xBF\n\xB3        Sysop Fast Logon       \xB3\n\xC0" +
                                std::string(31, '\xC4') +
                                "\xD9\n\nAssuming user name of : KORRE DALSO\n"),
              0u)
        << ScreenText();
}

}  // namespace
