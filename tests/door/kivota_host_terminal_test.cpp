// build/bin/kivota on the terminal of a BBS and in the sysop's own terminal. A BBS that runs a
// door on standard I/O (Magicka's "stdio = true", WWIV's STDIO mode, Synchronet's standard I/O)
// makes a pseudo-terminal, starts the door as the leader of its session, relays it to the
// caller and leaves the caller's socket open in the door as DOOR32.SYS names it: the test plays
// that BBS with its own terminal and a socket pair, and the hosts' own DOOR32.SYS files. There
// the caller's hot-key sequences, typed on the terminal or on the socket, open no shell, chat or
// help, at a page's prompt or at <More>, the door never reads the socket, and the caller receives
// the page bytes only: the same bytes a caller on a socket receives. From a shell in a terminal the console and the hot keys
// stay, and --console and --headless settle the choice either way.
#include "bulletin_builder.h"
#include "remote_caller.h"
#include "support/pty_program.h"
#include "support/host_files.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>

namespace {

constexpr std::string_view Prompt = "[R]e-Display [ENTER] Next";
constexpr std::string_view Goodbye = "Returning To The Test Board";

// Every way a caller's terminal may send the hot keys Alt+D, Alt+C, Alt+H and Alt+I and the
// sysop's time keys: ESC and the letter (both cases), the letter with the eighth bit set, the
// PC's own extended keys (0 and the scan code), F1, F10 and the cursor keys.
const std::string HotKeyBytes = std::string(
                                    "\x1B"
                                    "d"
                                    "\x1B"
                                    "D"
                                    "\x1B"
                                    "c"
                                    "\x1B"
                                    "h"
                                    "\x1B"
                                    "i") +
                                "\xE4\xE3\xE8\xE9" +
                                std::string("\0\x20\0\x2E\0\x23\0\x17\0\x48\0\x50", 12) +
                                "\x1BOP\x1B[21~\x1B[A\x1B[B\x1B[1;3D";

// What shows that the caller got more than the page: the local screen's alternate screen, its
// system information window, its status line, and what the hot keys show.
constexpr std::string_view ConsoleMarks[] = {"\x1B[?1049h",       "Current System Information",
                                             "Kivota 1.3 - Node", "Sysop dropping to Dos",
                                             "Chat mode enabled", "Jambrel Hot-Key Help"};

size_t Occurrences(std::string_view text, std::string_view part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The caller's socket as the BBS holds it: the door's end is inherited (no close-on-exec) and
// stays open in the test too, so what the door never read can be counted.
struct CallerSocket {
    CallerSocket() {
        int ends[2];
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
        // Above 4, where the door is to find it.
        door_end = fcntl(ends[0], F_DUPFD, 5);
        close(ends[0]);
        fcntl(ends[1], F_SETFD, FD_CLOEXEC);
        caller = std::make_unique<RawCaller>(ends[1]);
    }
    ~CallerSocket() {
        if (door_end >= 0) close(door_end);
    }
    size_t UnreadByTheDoor() const {
        int waiting = 0;
        ioctl(door_end, FIONREAD, &waiting);
        return size_t(waiting);
    }
    void CloseDoorEnd() {
        close(door_end);
        door_end = -1;
    }
    int door_end = -1;
    std::unique_ptr<RawCaller> caller;
};

class KivotaHostTerminal : public ::testing::Test {
protected:
    void SetUp() override {
        // SYSOPSHELL ON: were a caller's key a hot key, Alt+D would open the shell.
        WriteFileBytes(m_board.PathOf("KIVOTA.CTL"),
                       "BBSNAME The Test Board\r\nBBSTYPE DOOR32\r\nSYSOPSHELL ON\r\n");
        // Beta is long enough for a <More> pause, the other prompt a caller's keys meet.
        std::vector<std::string_view> long_text(30, "a line of the long bulletin");
        WriteFileBytes(
            m_board.PathOf("KIVOTA.DAT"),
            BulletinFileBytes(
                {{.tag = 7, .title = "Alpha", .lines = {"price 100\xFF yen"}, .every_logon = 1},
                 {.tag = 9, .title = "Beta", .lines = long_text, .every_logon = 1}}));
        WriteFileBytes(m_board.PathOf("shell.sh"), "#!/bin/sh\necho in the shell > shell.ran\n");
        chmod(m_board.PathOf("shell.sh").c_str(), 0755);
        mkdir(m_board.PathOf("node1").c_str(), 0755);
    }
    void UseDropFile(std::string_view host, std::string_view name) {
        WriteFileBytes(m_board.PathOf("node1/" + std::string(name)), HostFile(host, name));
    }
    // The door started as the hosts start it, with the caller's socket on descriptor 4, where
    // the hosts' DOOR32.SYS files name it; with input_from_null standard input is /dev/null.
    std::unique_ptr<support::PtyProgram> StartDoor(const CallerSocket& socket,
                                                   std::vector<std::string> options,
                                                   bool session_leader,
                                                   bool input_from_null = false) {
        std::vector<std::string> arguments{std::string(SUITE_BIN_DIR) + "/kivota"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        arguments.push_back("/P" + m_board.PathOf("node1") + "/");
        arguments.push_back("/N1");
        const int door_end = socket.door_end;
        return support::PtyProgram::Fork(
            [arguments, door_end, input_from_null]() mutable {
                dup2(door_end, 4);
                close(door_end);
                if (input_from_null) {
                    const int null_input = open("/dev/null", O_RDONLY);
                    dup2(null_input, STDIN_FILENO);
                    close(null_input);
                }
                std::vector<char*> argv;
                for (std::string& argument : arguments)
                    argv.push_back(argument.data());
                argv.push_back(nullptr);
                execv(argv[0], argv.data());
                return 127;
            },
            {.working_directory = m_board.Path(),
             .environment = {{"COMSPEC", m_board.PathOf("shell.sh")}},
             .session_leader = session_leader});
    }
    // The bytes a caller on the socket receives for the call, the door started from a shell
    // with --com1=fd:4: the first page, the caller's hot-key sequences, R for the page again,
    // Enter, the sequences at the long page's <More> and at its prompt, Enter.
    std::string BytesOfTheCallOnASocket() {
        CallerSocket socket;
        auto door = StartDoor(socket, {"--com1=fd:4"}, false);
        socket.CloseDoorEnd();
        RawCaller& caller = *socket.caller;
        EXPECT_TRUE(caller.ReceiveUntil("m Next")) << caller.Wire();
        caller.Send(HotKeyBytes + "R");
        while (Occurrences(caller.Wire(), "m Next") < 2 && caller.ReceiveMore()) {
        }
        caller.Send("\r");
        EXPECT_TRUE(caller.ReceiveUntil("<More>")) << caller.Wire();
        caller.Send(HotKeyBytes);
        while (Occurrences(caller.Wire(), "m Next") < 3 && caller.ReceiveMore()) {
        }
        caller.Send("\r");
        while (caller.ReceiveMore()) {
        }
        EXPECT_EQ(door->WaitForExit(), 0);
        return caller.Wire();
    }
    bool ShellRan() const { return PathExists(m_board.PathOf("shell.ran")); }

    TemporaryDirectory m_board;
};

// After the first page's Enter: Enter at the long page's <More> and at its prompt.
void AnswerTheLongPage(RawCaller& caller) {
    ASSERT_TRUE(caller.ReceiveUntil("<More>")) << caller.Wire();
    caller.Forget();
    caller.Send("\r");
    ASSERT_TRUE(caller.ReceiveUntil("m Next")) << caller.Wire();
    caller.Send("\r");
}

void ExpectNoConsole(std::string_view bytes, std::string_view what) {
    for (std::string_view mark : ConsoleMarks)
        EXPECT_EQ(bytes.find(mark), std::string_view::npos)
            << what << " received \"" << mark << "\"";
}

struct HostCase {
    std::string_view name;
    std::string_view host;
    std::string_view drop_file;
    std::vector<std::string> options;
};

// Magicka ("stdio = true"), WWIV (STDIO) and Synchronet (standard I/O) each with the DOOR32.SYS
// it writes, Magicka's also with --com1=stdio as its set-up says.
const HostCase HostCases[] = {
    {"Magicka", "magicka-stdio", "door32.sys", {}},
    {"MagickaWithStdio", "magicka-stdio", "door32.sys", {"--com1=stdio"}},
    {"Wwiv", "wwiv-stdio", "door32.sys", {}},
    {"Synchronet", "synchronet-stdio", "DOOR32.SYS", {}},
};

class KivotaOnTheTerminalOfABbs : public KivotaHostTerminal,
                                  public ::testing::WithParamInterface<HostCase> {};

// The caller's hot keys typed on the terminal and on the socket reach nothing, the door leaves
// the socket to the BBS, and the caller sees what a socket caller sees.
TEST_P(KivotaOnTheTerminalOfABbs, TheCallerGetsThePageOnlyAndReachesNoHotKey) {
    UseDropFile(GetParam().host, GetParam().drop_file);
    const std::string on_a_socket = BytesOfTheCallOnASocket();

    CallerSocket socket;
    auto door = StartDoor(socket, GetParam().options, true);
    ASSERT_TRUE(door->WaitForText(Prompt)) << door->ScreenText();
    door->SendBytes(HotKeyBytes);
    socket.caller->Send(HotKeyBytes);
    door->SendBytes("R");
    ASSERT_TRUE(door->WaitUntil([&] { return Occurrences(door->Output(), "m Next") == 2; }))
        << door->Output();
    door->SendBytes("\r");
    ASSERT_TRUE(door->WaitUntil([&] { return door->Output().find("<More>") != std::string::npos; }))
        << door->Output();
    door->SendBytes(HotKeyBytes);
    socket.caller->Send(HotKeyBytes);
    ASSERT_TRUE(door->WaitUntil([&] { return Occurrences(door->Output(), "m Next") == 3; }))
        << door->Output();
    door->SendBytes("\r");
    EXPECT_TRUE(door->WaitForText(Goodbye)) << door->ScreenText();
    EXPECT_EQ(door->WaitForExit(), 0);

    EXPECT_FALSE(ShellRan());
    ExpectNoConsole(door->Output(), "the caller's terminal");
    EXPECT_EQ(door->Output(), on_a_socket);
    EXPECT_EQ(socket.UnreadByTheDoor(), 2 * HotKeyBytes.size())
        << "the door read the socket the BBS relays";
}

INSTANTIATE_TEST_SUITE_P(EachHost, KivotaOnTheTerminalOfABbs, ::testing::ValuesIn(HostCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --com1=fd:N on the terminal of a BBS: the caller is on the socket, as given; the terminal the
// BBS relays gets nothing, and no key from either end is a hot key.
TEST_F(KivotaHostTerminal, WithAGivenSocketLineTheTerminalOfABbsGetsNothing) {
    UseDropFile("magicka-stdio", "door32.sys");
    const std::string on_a_socket = BytesOfTheCallOnASocket();

    CallerSocket socket;
    auto door = StartDoor(socket, {"--com1=fd:4"}, true);
    socket.CloseDoorEnd();
    RawCaller& caller = *socket.caller;
    ASSERT_TRUE(caller.ReceiveUntil("m Next")) << caller.Wire();
    door->SendBytes(HotKeyBytes);
    caller.Send(HotKeyBytes + "R");
    while (Occurrences(caller.Wire(), "m Next") < 2 && caller.ReceiveMore()) {
    }
    caller.Send("\r");
    ASSERT_TRUE(caller.ReceiveUntil("<More>")) << caller.Wire();
    door->SendBytes(HotKeyBytes);
    caller.Send(HotKeyBytes);
    while (Occurrences(caller.Wire(), "m Next") < 3 && caller.ReceiveMore()) {
    }
    caller.Send("\r");
    while (caller.ReceiveMore()) {
    }
    EXPECT_EQ(door->WaitForExit(), 0);
    EXPECT_FALSE(ShellRan());
    EXPECT_EQ(caller.Wire(), on_a_socket);
    EXPECT_EQ(door->Output(), "") << "the local screen reached the terminal of the BBS";
}

// The sysop starts the door from a shell in a terminal, with the socket that DOOR32.SYS names:
// the console and the hot keys are there, and the caller's sequences still reach none of them.
TEST_F(KivotaHostTerminal, FromAShellInATerminalTheConsoleAndTheHotKeysStay) {
    UseDropFile("magicka-stdio", "door32.sys");
    CallerSocket socket;
    auto door = StartDoor(socket, {}, false);
    socket.CloseDoorEnd();
    RawCaller& caller = *socket.caller;
    ASSERT_TRUE(caller.ReceiveUntil("m Next")) << caller.Wire();
    ASSERT_TRUE(door->WaitForText("Kivota 1.3 - Node 1")) << door->ScreenText();

    caller.Send(HotKeyBytes + "R");
    // The page again proves the door went past every sequence: a help or a chat would wait.
    while (Occurrences(caller.Wire(), "m Next") < 2 && caller.ReceiveMore()) {
    }
    ASSERT_EQ(Occurrences(caller.Wire(), "m Next"), 2u) << caller.Wire();
    EXPECT_EQ(door->ScreenText().find("Jambrel Hot-Key Help"), std::string::npos);
    EXPECT_FALSE(ShellRan());

    door->SendCharacter('h', VTERM_MOD_ALT);
    EXPECT_TRUE(door->WaitForText("Jambrel Hot-Key Help Info")) << door->ScreenText();
    door->SendKey(VTERM_KEY_ENTER);
    ASSERT_TRUE(
        door->WaitUntil([&] { return door->ScreenText().find("Jambrel") == std::string::npos; }));
    door->SendCharacter('d', VTERM_MOD_ALT);
    EXPECT_TRUE(caller.ReceiveUntil("Sysop dropping to Dos, please stand-by....")) << caller.Wire();
    EXPECT_TRUE(door->WaitUntil([&] { return ShellRan(); }));
    caller.Send("\r");
    AnswerTheLongPage(caller);
    EXPECT_TRUE(caller.ReceiveUntil(Goodbye)) << caller.Wire();
    EXPECT_EQ(door->WaitForExit(), 0);
}

// WWIV's "DOOR32 (Socket)" mode: standard input is /dev/null, the caller's raw telnet socket is
// descriptor 4, and WWIV's DOOR32.SYS says comm type 0: a telnet call on the socket (0xFF
// doubled), with nothing drawn anywhere else.
TEST_F(KivotaHostTerminal, WwivsDoor32SocketModeIsATelnetCallOnTheSocket) {
    UseDropFile("wwiv-stdio", "door32.sys");
    CallerSocket socket;
    auto door = StartDoor(socket, {}, false, true);
    socket.CloseDoorEnd();
    RawCaller& caller = *socket.caller;
    ASSERT_TRUE(caller.ReceiveUntil("m Next")) << caller.Wire();
    EXPECT_NE(caller.Wire().find("price 100\xFF\xFF yen"), std::string::npos) << caller.Wire();
    caller.Send(HotKeyBytes + "\xFF\xF1\r" + std::string(1, '\0'));  // NOP, Enter as CR NUL
    AnswerTheLongPage(caller);
    EXPECT_TRUE(caller.ReceiveUntil(Goodbye)) << caller.Wire();
    EXPECT_EQ(door->WaitForExit(), 0);
    EXPECT_FALSE(ShellRan());
    EXPECT_EQ(door->Output(), "");
}

// --console keeps the console on a terminal whose session the door leads (a sysop's "exec
// kivota"); --headless keeps it off the sysop's own terminal.
TEST_F(KivotaHostTerminal, ConsoleAndHeadlessSettleTheChoice) {
    UseDropFile("magicka-stdio", "door32.sys");
    for (const bool session_leader : {true, false}) {
        CallerSocket socket;
        auto door =
            StartDoor(socket, {session_leader ? "--console" : "--headless"}, session_leader);
        socket.CloseDoorEnd();
        RawCaller& caller = *socket.caller;
        ASSERT_TRUE(caller.ReceiveUntil("m Next")) << caller.Wire();
        if (session_leader) {
            EXPECT_TRUE(door->WaitForText("Kivota 1.3 - Node 1")) << door->ScreenText();
        }
        caller.Send("\r");
        AnswerTheLongPage(caller);
        EXPECT_TRUE(caller.ReceiveUntil(Goodbye)) << caller.Wire();
        EXPECT_EQ(door->WaitForExit(), 0);
        if (!session_leader) {
            EXPECT_EQ(door->Output(), "");
        }
    }
}

}  // namespace
