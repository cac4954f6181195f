// kivota --check and morvek --check, the built programs run as a sysop runs them: a clean board
// passes with exit code 0; each fault, made on a clean board of its own, is named with its file
// (and line) and what to do, with exit code 1; and the check changes nothing on the board.
// File permissions hold for the runs even when the tests run as root.
#include "bulletin_builder.h"
#include "support/child_process.h"
#include "support/morvek_command.h"
#include "support/running_user.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A DOOR.SYS board with one bulletin, one caller, the caller's COM1 forced, its log in the
// board, and the drop-file directory node1.
struct Board {
    Board() {
        WriteFileBytes(directory.PathOf("KIVOTA.DAT"),
                       BulletinFileBytes({{.tag = 1, .title = "Alpha", .lines = {"a"}}}));
        WriteFileBytes(directory.PathOf("KIVOTA.USR"), UserFileBytes({UserRecord{}}));
        WriteConfig("");
        mkdir(directory.PathOf("node1").c_str(), 0755);
    }
    void WriteConfig(const std::string& extra_lines) const {
        WriteFileBytes(PathOf("KIVOTA.CTL"),
                       "BBSNAME The Test Board\r\nBBSTYPE DOORSYS\r\nFORCECOM 1\r\nLOGFILE " +
                           PathOf("calls.log") + "\r\n" + extra_lines);
    }
    std::string PathOf(std::string_view name) const { return directory.PathOf(name); }
    std::vector<std::string> DoorArguments() const {
        return {"--com1=stdio", "/P" + PathOf("node1"), "/N1"};
    }
    CommandRun Check(const std::string& program, std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), "--check");
        return RunSuiteProgram(program, directory.Path(), arguments, "",
                               Permissions::WithoutOverride);
    }

    TemporaryDirectory directory;
};

TEST(BoardCheck, CleanBoardPasses) {
    const Board board;
    const std::vector<std::string> before = FileNamesIn(board.directory.Path());
    const CommandRun door = board.Check("kivota", board.DoorArguments());
    EXPECT_EQ(door.exit_code, 0) << door.error;
    EXPECT_EQ(door.output, "kivota --check: nothing wrong found\n");
    const CommandRun manager = board.Check("morvek", {});
    EXPECT_EQ(manager.exit_code, 0) << manager.error;
    EXPECT_EQ(manager.output, "morvek --check: nothing wrong found\n");
    EXPECT_EQ(FileNamesIn(board.directory.Path()), before)
        << "a check makes no file, not even the log";
}

TEST(BoardCheck, EachFaultOfTheDoorsBoardIsNamed) {
    const struct {
        std::string name;
        std::function<void(const Board&)> make_fault;
        std::function<std::vector<std::string>(const Board&)> arguments;  // nullptr: the BBS's own
        std::function<std::string(const Board&)> line;
    } cases[] = {
        {"unknown keyword", [](const Board& b) { b.WriteConfig("IDLELIMT 5\r\n"); }, nullptr,
         [](const Board& b) {
             return b.PathOf("KIVOTA.CTL") +
                    " line 5: IDLELIMT is not a keyword of the file; the line is ignored: did you mean IDLELIMIT?";
         }},
        {"value out of range", [](const Board& b) { b.WriteConfig("STATFORE 300\r\n"); }, nullptr,
         [](const Board& b) {
             return b.PathOf("KIVOTA.CTL") +
                    " line 5: STATFORE 300 is outside its range: write a number from 0 to 15";
         }},
        {"not a number", [](const Board& b) { b.WriteConfig("MAXTIME sixty\r\n"); }, nullptr,
         [](const Board& b) {
             return b.PathOf("KIVOTA.CTL") +
                    " line 5: MAXTIME SIXTY is not a number from 0 to 65535 (a run stops here with \"Invalid parameter\")";
         }},
        {"BBSTYPE", [](const Board& b) { b.WriteConfig("BBSTYPE FIDO\r\n"); }, nullptr,
         [](const Board& b) {
             return b.PathOf("KIVOTA.CTL") +
                    " line 5: BBSTYPE FIDO is not a BBS type (LOCAL, SYSOP, PCB14, PCB12, WWIV, QUICK, RBBS, PHOENIX, "
                    "WILDCAT, DOORSYS, SPITFIRE, 2AM, DOOR32) (a run stops here with \"Invalid parameter\")";
         }},
        {"drop path missing", [](const Board&) {},
         [](const Board& b) {
             return std::vector<std::string>{"--com1=stdio", "/P" + b.PathOf("gone"), "/N1"};
         },
         [](const Board& b) {
             // The door upper-cases its arguments; a missing directory is looked for as written.
             return b.PathOf("GONE") +
                    "/: the drop-file directory, where the door looks for DOOR.SYS, does not "
                    "exist: correct /P on the door's command line";
         }},
        {"no line for the forced port", [](const Board&) {},
         [](const Board& b) { return std::vector<std::string>{"/P" + b.PathOf("node1")}; },
         [](const Board& b) {
             return b.PathOf("KIVOTA.CTL") +
                    " line 3: FORCECOM 1, but the door is given no line for COM1: start it with --com1=LINE (stdio, "
                    "fd:N, tcp:HOST:PORT, listen:HOST:PORT, unix:PATH or a serial device)";
         }},
        {"KIVOTA.CTL missing", [](const Board& b) { std::remove(b.PathOf("KIVOTA.CTL").c_str()); },
         nullptr,
         [](const Board& b) {
             return b.PathOf("KIVOTA.CTL") +
                    ": is missing, so the door stops at once: run VELARIN in the board's directory, or write the file "
                    "by hand";
         }},
        {"KIVOTA.DAT missing", [](const Board& b) { std::remove(b.PathOf("KIVOTA.DAT").c_str()); },
         nullptr,
         [](const Board& b) {
             return b.PathOf("KIVOTA.DAT") +
                    ": does not exist, so the door shows only its message that it is "
                    "missing: run MORVEK in this directory and create a bulletin";
         }},
        {"KIVOTA.DAT damaged",
         [](const Board& b) {
             WriteFileBytes(b.PathOf("KIVOTA.DAT"), ReadFileBytes(b.PathOf("KIVOTA.DAT")) + "cut");
         },
         nullptr,
         [](const Board& b) {
             return b.PathOf("KIVOTA.DAT") +
                    ": is damaged: its 15270 bytes end in 3 bytes of a cut record (records "
                    "are 15267 bytes): restore it from a backup; the next run moves it aside "
                    "as " +
                    b.PathOf("KIVOTA.DAT") + ".damaged";
         }},
        {"KIVOTA.USR read-only",
         [](const Board& b) { chmod(b.PathOf("KIVOTA.USR").c_str(), 0444); }, nullptr,
         [](const Board& b) {
             return b.PathOf("KIVOTA.USR") + ": cannot be written by user " + RunningUser() +
                    " (owner " + RunningUser() + "): give its owner " + RunningUser() +
                    " write permission (chmod u+w " + b.PathOf("KIVOTA.USR") + ")";
         }},
        {"KIVOTA.USR a directory",
         [](const Board& b) {
             std::remove(b.PathOf("KIVOTA.USR").c_str());
             mkdir(b.PathOf("KIVOTA.USR").c_str(), 0755);
         },
         nullptr,
         [](const Board& b) {
             return b.PathOf("KIVOTA.USR") +
                    ": is a directory, not the callers' seen marks: move it out of the "
                    "way of the data file of that name";
         }},
        {"LOGFILE in a missing directory",
         [](const Board& b) { b.WriteConfig("LOGFILE " + b.PathOf("logs/calls.log") + "\r\n"); },
         nullptr,
         [](const Board& b) {
             return b.PathOf("KIVOTA.CTL") + " line 5: the call log " + b.PathOf("logs/calls.log") +
                    " cannot be made: its directory " + b.PathOf("logs") +
                    " does not exist: make it, or name a file in an existing directory";
         }},
        {"LOGFILE a directory",
         [](const Board& b) { b.WriteConfig("LOGFILE " + b.PathOf("node1") + "\r\n"); }, nullptr,
         [](const Board& b) {
             return b.PathOf("KIVOTA.CTL") + " line 5: the call log " + b.PathOf("node1") +
                    " is a directory: name a file in LOGFILE";
         }},
    };
    for (const auto& c : cases) {
        const Board board;
        c.make_fault(board);
        const CommandRun run =
            board.Check("kivota", c.arguments ? c.arguments(board) : board.DoorArguments());
        EXPECT_EQ(run.exit_code, 1) << c.name;
        EXPECT_EQ(run.output, c.line(board) + "\nkivota --check: 1 problem\n") << c.name;
    }
}

// A file of another user: the fix names both users, this one and the owner.
TEST(BoardCheck, AnotherUsersFileIsNamedWithItsOwner) {
    if (geteuid() != 0) GTEST_SKIP() << "only the superuser can give a test file to another user";
    const passwd* nobody = getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const Board board;
    ASSERT_EQ(chown(board.PathOf("KIVOTA.USR").c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    chmod(board.PathOf("KIVOTA.USR").c_str(), 0644);
    const CommandRun run = board.Check("kivota", board.DoorArguments());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.output, board.PathOf("KIVOTA.USR") + ": cannot be written by user " +
                              RunningUser() +
                              " (owner nobody): "
                              "give user " +
                              RunningUser() + " write access (chown " + RunningUser() + " " +
                              board.PathOf("KIVOTA.USR") +
                              ", or a group both share), or run the program as its owner "
                              "nobody\nkivota --check: 1 problem\n");
}

// The same file may be a fault for one program and not the other: the door only reads
// KIVOTA.DAT and KIVOTA.CLR, MORVEK writes them; the door cannot run without KIVOTA.DAT, MORVEK
// makes it.
TEST(BoardCheck, EachProgramChecksTheFilesAsItUsesThem) {
    const struct {
        std::string name;
        std::function<void(const Board&)> make_fault;
        std::string faulty_file;
        bool door_minds;
        bool manager_minds;
    } cases[] = {
        {"KIVOTA.DAT read-only",
         [](const Board& b) { chmod(b.PathOf("KIVOTA.DAT").c_str(), 0444); }, "KIVOTA.DAT", false,
         true},
        {"KIVOTA.CLR read-only",
         [](const Board& b) {
             WriteFileBytes(b.PathOf("KIVOTA.CLR"), std::string(16, '\x07'));
             chmod(b.PathOf("KIVOTA.CLR").c_str(), 0444);
         },
         "KIVOTA.CLR", false, true},
        {"KIVOTA.DAT missing", [](const Board& b) { std::remove(b.PathOf("KIVOTA.DAT").c_str()); },
         "KIVOTA.DAT", true, false},
        {"KIVOTA.USR unreadable",
         [](const Board& b) { chmod(b.PathOf("KIVOTA.USR").c_str(), 0200); }, "KIVOTA.USR", true,
         true},
        {"KIVQWK.DAT damaged",
         [](const Board& b) { WriteFileBytes(b.PathOf("KIVQWK.DAT"), std::string(60, 'q')); },
         "KIVQWK.DAT", true, true},
        {"board directory read-only",
         [](const Board& b) { chmod(b.directory.Path().c_str(), 0555); }, "", true, true},
    };
    for (const auto& c : cases) {
        const Board board;
        c.make_fault(board);
        const std::string place =
            c.faulty_file.empty() ? board.directory.Path() : board.PathOf(c.faulty_file);
        for (const bool door : {true, false}) {
            const CommandRun run =
                door ? board.Check("kivota", board.DoorArguments()) : board.Check("morvek", {});
            const bool minds = door ? c.door_minds : c.manager_minds;
            EXPECT_EQ(run.exit_code, minds ? 1 : 0)
                << c.name << (door ? ", kivota" : ", morvek") << "\n"
                << run.output;
            EXPECT_EQ(("\n" + run.output).find("\n" + place + ": ") != std::string::npos, minds)
                << c.name << (door ? ", kivota" : ", morvek") << "\n"
                << run.output;
        }
        chmod(board.directory.Path().c_str(), 0755);
    }
}

// No --com line and no FORCECOM: nowhere for the caller. With a line but no FORCECOM, a note
// that leaves the exit code alone.
TEST(BoardCheck, CallerLineForTheBbsType) {
    const Board board;
    WriteFileBytes(board.PathOf("KIVOTA.CTL"), "BBSTYPE DOORSYS\r\n");
    const std::string bbstype = board.PathOf("KIVOTA.CTL") + " line 1: BBSTYPE DOORSYS";
    const CommandRun without_line = board.Check("kivota", {"/P" + board.PathOf("node1")});
    EXPECT_EQ(without_line.exit_code, 1);
    EXPECT_EQ(without_line.output,
              bbstype +
                  " reads a drop file that names the caller's COM port, but the door is "
                  "given no line for any port: start it with --com1=LINE (stdio, fd:N, "
                  "tcp:HOST:PORT, listen:HOST:PORT, unix:PATH or a serial device), and add "
                  "FORCECOM 1\nkivota --check: 1 problem\n");
    const CommandRun with_line = board.Check("kivota", board.DoorArguments());
    EXPECT_EQ(with_line.exit_code, 0);
    EXPECT_EQ(with_line.output,
              "note: " + bbstype +
                  ": the COM port the drop file names picks the line; if the BBS "
                  "writes 0 or a port the door has no line for, add FORCECOM with "
                  "the port of the --com line\nkivota --check: nothing wrong found\n");
    WriteFileBytes(board.PathOf("KIVOTA.CTL"), "BBSTYPE DOOR32\r\n");
    EXPECT_EQ(board.Check("kivota", {"/P" + board.PathOf("node1")}).exit_code, 0)
        << "DOOR32.SYS names its own line";
}

// A board directory removed under the sysop's shell: nothing there to read.
TEST(BoardCheck, DirectoryThatNoLongerExists) {
    const TemporaryDirectory outside;
    const std::string gone = outside.PathOf("board");
    ASSERT_EQ(mkdir(gone.c_str(), 0755), 0);
    const std::string output_file = outside.PathOf("check.out");
    const pid_t child = StartChild([&] {
        const int output = open(output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (output < 0 || chdir(gone.c_str()) != 0 || rmdir(gone.c_str()) != 0) _exit(126);
        dup2(output, 1);
        const std::string program = std::string(SUITE_BIN_DIR) + "/kivota";
        execl(program.c_str(), program.c_str(), "--check", static_cast<char*>(nullptr));
        _exit(127);
    });
    EXPECT_EQ(WaitForChild(child), 1);
    const std::string output = ReadFileBytes(output_file);
    EXPECT_NE(output.find("KIVOTA.CTL: is missing"), std::string::npos) << output;
    EXPECT_NE(
        output.find(
            ": the board's directory cannot be looked at (it has been removed): run the check in the "
            "board's directory\n"),
        std::string::npos)
        << output;
}

}  // namespace
