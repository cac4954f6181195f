// build/bin/kivota under a pseudo-terminal with its standard error in a file: every notice that
// ends or degrades a run keeps its screen text and also tells the sysop, on standard error and
// in the call log once LOGFILE is known, which file (full path) and line are at fault and what
// to do; the exit codes are those of the screens alone.
#include "bulletin_builder.h"
#include "call_log_events.h"
#include "door_sys_caller.h"
#include "support/pty_program.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <sys/stat.h>

namespace {

class KivotaNotices : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFileBytes(m_board.PathOf("KIVOTA.DAT"),
                       BulletinFileBytes({{.tag = 7, .title = "Alpha", .lines = {"text"}}}));
    }
    // Runs the door to its end; the screen text must show on the way.
    int RunUntilExit(std::string_view screen_text) {
        support::PtyProgram door("kivota", {.arguments = {"/P" + m_board.Path() + "/"},
                                            .working_directory = m_board.Path(),
                                            .standard_error_file = m_board.PathOf("stderr.txt")});
        EXPECT_TRUE(door.WaitForText(screen_text)) << door.ScreenText();
        const std::optional<int> exit_code = door.WaitForExit();
        return exit_code.value_or(-1);
    }
    std::string StandardError() const { return ReadFileBytes(m_board.PathOf("stderr.txt")); }
    std::vector<std::string> LogEvents() const {
        return CallLogEvents(m_board.PathOf("calls.log"));
    }
    // A DOOR.SYS for a caller on COM1.
    void WriteDoorSys() const { WriteFileBytes(m_board.PathOf("DOOR.SYS"), CallersDoorSys()); }

    TemporaryDirectory m_board;
};

// What the door says of a DOOR.SYS caller on COM1 when no --com1= line is given.
constexpr std::string_view NoLineNotice =
    "COM1 has no line: start the door with --com1=stdio, fd:N, tcp:, listen: or a device";

constexpr std::string_view BbsTypes =
    "a BBS type (LOCAL, SYSOP, PCB14, PCB12, WWIV, QUICK, RBBS, PHOENIX, WILDCAT, DOORSYS, SPITFIRE, 2AM, DOOR32)";

// Wherever LOGFILE stands, before the bad line or after it, the log hears of the stop.
TEST_F(KivotaNotices, BadConfigurationValuesNameTheirLine) {
    const struct {
        std::string bad_line;
        bool log_first;
        std::string fault;
    } cases[] = {
        {"BBSTYPE Synchronet", true, "BBSTYPE SYNCHRONET is not " + std::string(BbsTypes)},
        {"BBSTYPE Synchronet", false, "BBSTYPE SYNCHRONET is not " + std::string(BbsTypes)},
        {"BBSTYPE", true, "BBSTYPE has no value: write " + std::string(BbsTypes)},
        {"status maybe", false, "STATUS MAYBE is not ON or OFF"},
        {"MAXTIME sixty", false, "MAXTIME SIXTY is not a number from 0 to 65535"},
    };
    for (const auto& c : cases) {
        std::remove(m_board.PathOf("calls.log").c_str());
        const std::string log_line = "LOGFILE " + m_board.PathOf("calls.log") + "\r\n";
        WriteFileBytes(m_board.PathOf("KIVOTA.CTL"),
                       (c.log_first ? log_line : "") + "; a comment\r\n" +
                           (c.log_first ? "" : "QUIET\r\n") + c.bad_line + "\r\nQUIET\r\n" +
                           (c.log_first ? "" : log_line));
        EXPECT_EQ(RunUntilExit("ERROR: Invalid parameter"), 0) << c.bad_line;
        const std::string line = m_board.PathOf("KIVOTA.CTL") + " line 3: " + c.fault;
        EXPECT_EQ(StandardError(), "kivota: " + line + "\n") << c.bad_line;
        EXPECT_EQ(LogEvents(), (std::vector<std::string>{"node 1: notice " + line,
                                                         "node 1: end error: Invalid parameter"}))
            << c.bad_line << (c.log_first ? ", LOGFILE first" : ", LOGFILE last");
    }
}

// A misspelt keyword is said on standard error and in the log, and the call goes on: here to
// the drop file's caller, whose port has no line.
TEST_F(KivotaNotices, UnknownKeywordIsToldAndTheRunGoesOn) {
    WriteDoorSys();
    WriteFileBytes(m_board.PathOf("KIVOTA.CTL"), "IDLELIMT 5\r\nBBSTYPE DOORSYS\r\nLOGFILE " +
                                                     m_board.PathOf("calls.log") + "\r\n");
    EXPECT_EQ(RunUntilExit("COM1 has no line"), 0);
    const std::string notice =
        m_board.PathOf("KIVOTA.CTL") +
        " line 1: IDLELIMT is not a keyword of the file; the line is ignored: did you mean IDLELIMIT?";
    EXPECT_EQ(StandardError(),
              "kivota: " + notice + "\nkivota: " + std::string(NoLineNotice) + "\n");
    EXPECT_EQ(LogEvents(),
              (std::vector<std::string>{"node 1: notice " + notice, "node 1: caller ANNA KARLSSON",
                                        "node 1: notice " + std::string(NoLineNotice),
                                        "node 1: end error: COM1 has no line"}));
}

// Ten thousand of them: one notice each, and the run still reaches its caller.
TEST_F(KivotaNotices, TenThousandUnknownKeywords) {
    WriteDoorSys();
    std::string config = "BBSTYPE DOORSYS\r\nLOGFILE " + m_board.PathOf("calls.log") + "\r\n";
    for (int index = 0; index < 10000; ++index)
        config += "NOKEYWORD" + std::to_string(index) + " 5\r\n";
    WriteFileBytes(m_board.PathOf("KIVOTA.CTL"), config);
    EXPECT_EQ(RunUntilExit("COM1 has no line"), 0);
    const std::string error = StandardError();
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 10001);
    const std::vector<std::string> events = LogEvents();
    ASSERT_EQ(events.size(), 10003u);
    EXPECT_EQ(events[9999].rfind("node 1: notice " + m_board.PathOf("KIVOTA.CTL") +
                                     " line 10002: NOKEYWORD9999 is not a keyword of the file",
                                 0),
              0u)
        << events[9999];
    EXPECT_EQ(events[10000], "node 1: caller ANNA KARLSSON");
}

// Before KIVOTA.CTL is read no log is known: standard error alone.
TEST_F(KivotaNotices, MissingFilesBeforeTheConfiguration) {
    EXPECT_EQ(RunUntilExit("ERROR: Configuration file, KIVOTA.CTL, is missing!"), 2);
    EXPECT_EQ(StandardError(),
              "kivota: " + m_board.PathOf("KIVOTA.CTL") +
                  " is missing: start the door in the directory that holds its KIVOTA.CTL "
                  "(VELARIN writes one)\n");

    std::remove(m_board.PathOf("KIVOTA.DAT").c_str());
    EXPECT_EQ(RunUntilExit("Your Bulletin Data File Does Not Exist"), 0);
    EXPECT_EQ(StandardError(),
              "kivota: " + m_board.PathOf("KIVOTA.DAT") +
                  " does not exist: run MORVEK in this directory and create a bulletin, or start "
                  "the door in the directory that holds KIVOTA.DAT\n");
}

TEST_F(KivotaNotices, MissingDropFileNamesThePathLookedIn) {
    WriteFileBytes(m_board.PathOf("KIVOTA.CTL"),
                   "LOGFILE " + m_board.PathOf("calls.log") + "\r\nBBSTYPE DOORSYS\r\n");
    EXPECT_EQ(RunUntilExit("ERROR: Cannot load DOOR.SYS"), 0);
    const std::string line =
        m_board.PathOf("DOOR.SYS") +
        " cannot be opened: check the drop-file directory (/P on the door's command line) and "
        "BBSTYPE in " +
        m_board.PathOf("KIVOTA.CTL") + " line 2";
    EXPECT_EQ(StandardError(), "kivota: " + line + "\n");
    EXPECT_EQ(LogEvents(), (std::vector<std::string>{"node 1: notice " + line,
                                                     "node 1: end error: Cannot load DOOR.SYS"}));
}

// The run goes on without its log (and here ends at the missing drop file).
TEST_F(KivotaNotices, LogFileThatIsADirectory) {
    ASSERT_EQ(mkdir(m_board.PathOf("logs").c_str(), 0755), 0);
    WriteFileBytes(m_board.PathOf("KIVOTA.CTL"), "BBSTYPE DOORSYS\r\n\r\nLOGFILE logs\r\n");
    EXPECT_EQ(
        RunUntilExit("Call log logs cannot be written (Is a directory); going on without it."), 0);
    EXPECT_EQ(
        StandardError(),
        "kivota: call log " + m_board.PathOf("logs") +
            " cannot be written (Is a directory); the run goes on without it: correct LOGFILE "
            "in " +
            m_board.PathOf("KIVOTA.CTL") +
            " line 3 (a file in a directory the door may write to)\n"
            "kivota: " +
            m_board.PathOf("DOOR.SYS") +
            " cannot be opened: check the drop-file directory (/P on the door's command line) "
            "and BBSTYPE in " +
            m_board.PathOf("KIVOTA.CTL") + " line 1\n");
}

// A FIFO that nobody reads does not hold the door before its call.
TEST_F(KivotaNotices, LogFileThatIsAFifoWithoutAReader) {
    ASSERT_EQ(mkfifo(m_board.PathOf("calls.fifo").c_str(), 0644), 0);
    WriteFileBytes(m_board.PathOf("KIVOTA.CTL"), "LOGFILE calls.fifo\r\nBBSTYPE DOORSYS\r\n");
    EXPECT_EQ(RunUntilExit("ERROR: Cannot load DOOR.SYS"), 0);
    EXPECT_EQ(StandardError().find(
                  "kivota: call log " + m_board.PathOf("calls.fifo") +
                  " cannot be written (a FIFO that no program reads); the run goes on without it"),
              0u)
        << StandardError();
}

// A DOOR.SYS for a caller on COM1 and no --com1= line: with the FOSSIL driver or INTERNAL.
TEST_F(KivotaNotices, RemoteCallOnAPortWithoutALine) {
    WriteDoorSys();
    for (const std::string driver : {"", "INTERNAL\r\n"}) {
        std::remove(m_board.PathOf("calls.log").c_str());
        WriteFileBytes(m_board.PathOf("KIVOTA.CTL"), "LOGFILE " + m_board.PathOf("calls.log") +
                                                         "\r\nBBSTYPE DOORSYS\r\n" + driver);
        EXPECT_EQ(RunUntilExit("COM1 has no line: start the door with --com1=stdio, fd:N, tcp:,"),
                  0)
            << driver;
        EXPECT_EQ(StandardError(), "kivota: " + std::string(NoLineNotice) + "\n") << driver;
        EXPECT_EQ(LogEvents(),
                  (std::vector<std::string>{"node 1: caller ANNA KARLSSON",
                                            "node 1: notice " + std::string(NoLineNotice),
                                            "node 1: end error: COM1 has no line"}))
            << driver;
    }
}

// A caller's name is the BBS's (or the caller's) text: its controls reach neither the log's
// reader nor the sysop's terminal. An OSC that would set the window title, a bell and a screen
// clear; a name of 10,000 control characters.
TEST_F(KivotaNotices, ControlsInTheCallersNameAreLoggedVisibly) {
    std::string flood;
    for (int i = 0; i < 10000; ++i)
        if (const char control = char(1 + i % 31);
            control != '\r' && control != '\n' && control != '\x1A')
            flood.push_back(control);
    const struct {
        std::string name;
        std::string logged_prefix;
    } cases[] = {
        {"EVIL\x1b]2;KVTITLE\x07\x1b[2J CALLER", "EVIL\\x1b]2;KVTITLE\\x07\\x1b[2J CALLER"},
        {flood, "\\x01\\x02\\x03\\x04"},
    };
    for (const auto& c : cases) {
        std::remove(m_board.PathOf("calls.log").c_str());
        std::string door_sys;
        for (const std::string line :
             {"COM1:",        "0",        "8",   "1",   "38400",  "Y",   "Y", "Y",        "Y",
              c.name.c_str(), "Borlange", "555", "555", "secret", "100", "3", "01/01/26", "3600",
              "60",           "GR"})
            door_sys += line + "\r\n";
        WriteFileBytes(m_board.PathOf("DOOR.SYS"), door_sys);
        WriteFileBytes(m_board.PathOf("KIVOTA.CTL"),
                       "LOGFILE " + m_board.PathOf("calls.log") + "\r\nBBSTYPE DOORSYS\r\n");
        EXPECT_EQ(RunUntilExit("COM1 has no line"), 0);
        const std::string log = ReadFileBytes(m_board.PathOf("calls.log"));
        const std::vector<std::string> events = LogEvents();
        ASSERT_EQ(events.size(), 3u) << log.substr(0, 300);
        EXPECT_EQ(events[0].rfind("node 1: caller " + c.logged_prefix, 0), 0u)
            << events[0].substr(0, 300);
        for (const char byte : log)
            ASSERT_TRUE(byte == '\n' || (byte >= 0x20 && byte < 0x7F)) << int(byte);
        for (const char byte : StandardError())
            ASSERT_TRUE(byte == '\n' || (byte >= 0x20 && byte < 0x7F)) << int(byte);
    }
}

// A DOOR32.SYS saved as DOOR.SYS has 11 of the 20 lines: no time left, were it read.
TEST_F(KivotaNotices, Door32SysSavedAsDoorSys) {
    WriteFileBytes(m_board.PathOf("KIVOTA.CTL"),
                   "LOGFILE " + m_board.PathOf("calls.log") + "\r\nBBSTYPE DOORSYS\r\n");
    WriteFileBytes(m_board.PathOf("DOOR.SYS"),
                   "2\n5\n115200\nSynchronet 3.20\n12\nAnna Karlsson\nannak\n50\n60\n1\n2\n");
    EXPECT_EQ(RunUntilExit("ERROR: Cannot load DOOR.SYS"), 0);
    const std::string line =
        m_board.PathOf("DOOR.SYS") +
        " ends after line 11: line 12 is missing, and a DOOR.SYS has 20 lines or more: check that "
        "BBSTYPE in " +
        m_board.PathOf("KIVOTA.CTL") + " line 2 names the drop file the BBS writes";
    EXPECT_EQ(StandardError(), "kivota: " + line + "\n");
    EXPECT_EQ(LogEvents(), (std::vector<std::string>{"node 1: notice " + line,
                                                     "node 1: end error: Cannot load DOOR.SYS"}));
}

}  // namespace
