// build/bin/kivota handed its caller by a DOOR32.SYS, end to end: the caller's socket inherited
// as the descriptor the file names (as Synchronet and Mystic hand it over), with telnet handled,
// read byte for byte and through Debian's telnet client with --utf8; a handle that is no open
// descriptor puts the caller on standard input and output, and so does comm type 0 started with
// --com1=stdio; an unknown comm type; the call log of a normal run and of a carrier drop.
#include "bulletin_builder.h"
#include "call_log_events.h"
#include "remote_caller.h"
#include "support/loopback_listener.h"
#include "support/pty_program.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>
#include <fcntl.h>

namespace {

constexpr std::string_view Prompt = "[R]e-Display [ENTER] Next";
constexpr std::string_view PromptEnd = "m Next";  // on the wire the last word follows a colour

class KivotaDoor32 : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFileBytes(m_board.PathOf("KIVOTA.CTL"),
                       "BBSNAME The Test Board\r\nBBSTYPE DOOR32\r\nLOGFILE " +
                           m_board.PathOf("calls.log") + "\r\n");
        WriteFileBytes(
            m_board.PathOf("KIVOTA.DAT"),
            BulletinFileBytes({
                {.tag = 7, .title = "Alpha", .lines = {"first text line", "price 100\xFF yen"}},
                {.tag = 9, .title = "Beta", .lines = {"second bulletin"}},
            }));
    }
    // DOOR32.SYS as Synchronet writes it (LF line ends), for node 2.
    void WriteDoor32(std::string_view comm_type, std::string_view handle) {
        std::string text;
        for (std::string_view line :
             {comm_type, handle, std::string_view("115200"), std::string_view("Synchronet 3.20"),
              std::string_view("12"), std::string_view("Anna Karlsson"), std::string_view("annak"),
              std::string_view("50"), std::string_view("60"), std::string_view("1"),
              std::string_view("2")})
            text += std::string(line) + "\n";
        WriteFileBytes(m_board.PathOf("DOOR32.SYS"), text);
    }
    // From a shell in a terminal, or with session_leader as a BBS starts it on a terminal it made.
    std::unique_ptr<support::PtyProgram> StartDoor(std::vector<std::string> options = {},
                                                   bool session_leader = false) {
        options.push_back("/P" + m_board.Path() + "/");
        return std::make_unique<support::PtyProgram>(
            "kivota", support::PtyOptions{.arguments = std::move(options),
                                          .working_directory = m_board.Path(),
                                          .session_leader = session_leader});
    }
    // The door started on the socket a BBS passes on, named in DOOR32.SYS with the comm type: the
    // door's end is inherited (no close-on-exec), the test keeps the caller's end.
    std::pair<std::unique_ptr<support::PtyProgram>, RawCaller> CallOnInheritedSocket(
        std::string_view comm_type, std::vector<std::string> options = {}) {
        int ends[2];
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
        fcntl(ends[1], F_SETFD, FD_CLOEXEC);
        WriteDoor32(comm_type, std::to_string(ends[0]));
        auto door = StartDoor(std::move(options));
        close(ends[0]);
        return {std::move(door), RawCaller(ends[1])};
    }
    static bool WaitForPage(support::PtyProgram& screen, std::string_view title) {
        return screen.WaitUntil([&] {
            return Find(screen, title).first >= 0 &&
                   screen.ScreenText().find(Prompt) != std::string::npos;
        });
    }
    std::vector<UserRecord> Callers() const { return ReadCallers(m_board.PathOf("KIVOTA.USR")); }
    std::vector<std::string> LogEvents() const {
        return CallLogEvents(m_board.PathOf("calls.log"));
    }

    TemporaryDirectory m_board;
};

TEST_F(KivotaDoor32, InheritedSocketServesTheCallerWithTelnetHandled) {
    auto [door, caller] = CallOnInheritedSocket("2");
    ASSERT_TRUE(caller.ReceiveUntil(PromptEnd)) << caller.Wire();
    EXPECT_NE(caller.Wire().find("Alpha"), std::string::npos);
    EXPECT_NE(caller.Wire().find("\x1B[1;33mprice 100\xFF\xFF yen"), std::string::npos)
        << "0xFF doubled";
    caller.Forget();
    caller.Send("\xFF\xFB\x1F\xFF\xF1\r" +
                std::string(1, '\0'));  // WILL NAWS, NOP, Enter as CR NUL
    ASSERT_TRUE(caller.ReceiveUntil("Beta")) << caller.Wire();
    ASSERT_TRUE(caller.ReceiveUntil(PromptEnd)) << caller.Wire();
    caller.Send("\r\n");
    EXPECT_TRUE(caller.ReceiveUntil("Returning To The Test Board")) << caller.Wire();
    EXPECT_EQ(door->WaitForExit(), 0);

    // The sysop's screen showed where the call came from.
    EXPECT_NE(door->Output().find("Software....: DOOR32"), std::string::npos);
    const std::vector<UserRecord> callers = Callers();
    ASSERT_EQ(callers.size(), 1u);
    EXPECT_EQ(callers[0].Name.Text(), "ANNA KARLSSON");
    EXPECT_EQ(callers[0].SeenTags[0], 7);
    EXPECT_EQ(callers[0].SeenTags[1], 9);
    EXPECT_EQ(LogEvents(),
              (std::vector<std::string>{"node 2: caller ANNA KARLSSON", "node 2: bulletin 0 Alpha",
                                        "node 2: bulletin 1 Beta", "node 2: end normal"}));
}

TEST_F(KivotaDoor32, CarrierDropIsLogged) {
    auto [door, caller] = CallOnInheritedSocket("2");
    ASSERT_TRUE(caller.ReceiveUntil(PromptEnd)) << caller.Wire();
    caller.Hang();
    EXPECT_EQ(door->WaitForExit(), 0);
    EXPECT_EQ(LogEvents(),
              (std::vector<std::string>{"node 2: caller ANNA KARLSSON", "node 2: bulletin 0 Alpha",
                                        "node 2: end carrier dropped"}));
}

// A serial caller (comm type 1: no telnet) whose UTF-8 terminal sends bytes that are no UTF-8:
// they are dropped, and the Enter after them still answers the page.
TEST_F(KivotaDoor32, InvalidUtf8FromTheCallerIsDropped) {
    auto [door, caller] = CallOnInheritedSocket("1", {"--utf8"});
    ASSERT_TRUE(caller.ReceiveUntil(PromptEnd)) << caller.Wire();
    EXPECT_NE(caller.Wire().find("\xE2\x94\x82"), std::string::npos) << "box sides as U+2502";
    caller.Forget();
    caller.Send("\x80\xC0\xAF\xED\xA0\x80\xF8\xFF\xE2\x82\r");
    ASSERT_TRUE(caller.ReceiveUntil("Beta")) << caller.Wire();
    ASSERT_TRUE(caller.ReceiveUntil(PromptEnd)) << caller.Wire();
    caller.Send("\r");
    EXPECT_TRUE(caller.ReceiveUntil("Returning To The Test Board")) << caller.Wire();
    EXPECT_EQ(door->WaitForExit(), 0);
}

// A real telnet client dials the test, which accepts and hands the socket over; the caller's
// UTF-8 terminal shows the page's box lines as box lines.
TEST_F(KivotaDoor32, TelnetClientWithUtf8SeesBoxLines) {
    LoopbackListener bbs;
    support::PtyProgram telnet("/usr/bin/telnet", {.arguments = {"127.0.0.1", bbs.Port()}});
    const int door_end = bbs.Accept();
    ASSERT_GE(door_end, 0) << "telnet never dialled";
    bbs.Close();
    WriteDoor32("2", std::to_string(door_end));
    auto door = StartDoor({"--utf8"});
    close(door_end);

    ASSERT_TRUE(WaitForPage(telnet, "Alpha")) << telnet.ScreenText();
    const std::string screen = telnet.ScreenText();
    EXPECT_NE(screen.find("\u2502 Alpha \u2502"), std::string::npos) << screen;
    EXPECT_NE(screen.find("\u250C\u2500\u2500"), std::string::npos) << screen;
    EXPECT_NE(telnet.Output().find("price 100\xC2\xA0 yen"), std::string::npos) << "0xFF as U+00A0";
    telnet.SendText("\u00E9");  // é: CP437 0x82, no answer the page takes
    telnet.SendKey(VTERM_KEY_ENTER);
    ASSERT_TRUE(WaitForPage(telnet, "Beta")) << telnet.ScreenText();
    telnet.SendKey(VTERM_KEY_ENTER);
    EXPECT_EQ(door->WaitForExit(), 0);
    ASSERT_EQ(Callers().size(), 1u);
    EXPECT_EQ(Callers()[0].SeenTags[1], 9);
}

// A handle that is no open descriptor: the caller is on the door's standard input and output,
// here the pseudo-terminal, which gets the door's output and none of the local screen.
// ENiGMA½ writes -1 or no number and starts the door on a terminal it made and relays.
TEST_F(KivotaDoor32, OnTheTerminalOfABbsAHandleThatIsNoOpenDescriptorServesTheCallerOnStdio) {
    const int closed = open("/dev/null", O_RDONLY);
    close(closed);
    for (const std::string& handle :
         {std::string("abc"), std::string("-1"), std::to_string(closed)}) {
        std::remove(m_board.PathOf("KIVOTA.USR").c_str());  // a caller the bulletins are new to
        WriteDoor32("2", handle);
        auto caller = StartDoor({}, true);
        ASSERT_TRUE(WaitForPage(*caller, "Alpha")) << handle << "\n" << caller->ScreenText();
        caller->SendBytes("\r");
        ASSERT_TRUE(WaitForPage(*caller, "Beta")) << handle << "\n" << caller->ScreenText();
        caller->SendBytes("\r");
        EXPECT_TRUE(caller->WaitForText("Returning To The Test Board")) << handle;
        EXPECT_EQ(caller->WaitForExit(), 0) << handle;
        EXPECT_EQ(caller->Output().find("Current System Information"), std::string::npos)
            << handle << ": the local screen reached the caller";
        EXPECT_EQ(caller->Output().find("\x1B[?1049h"), std::string::npos)
            << handle << ": curses started";
    }
}

// Synchronet's standard I/O: comm type 0 and handle -1 say "on your standard input and output";
// started with --com1=stdio, the door serves the caller there instead of taking a local call.
TEST_F(KivotaDoor32, CommTypeZeroWithAGivenLineIsARemoteCallOnThatLine) {
    WriteDoor32("0", "-1");
    auto caller = StartDoor({"--com1=stdio"});
    ASSERT_TRUE(WaitForPage(*caller, "Alpha")) << caller->ScreenText();
    caller->SendBytes("\r");
    ASSERT_TRUE(WaitForPage(*caller, "Beta")) << caller->ScreenText();
    caller->SendBytes("\r");
    EXPECT_TRUE(caller->WaitForText("Returning To The Test Board")) << caller->ScreenText();
    EXPECT_EQ(caller->WaitForExit(), 0);
    ASSERT_EQ(Callers().size(), 1u);
    EXPECT_EQ(Callers()[0].SeenTags[1], 9);
}

TEST_F(KivotaDoor32, UnknownCommTypeEndsWithANotice) {
    WriteDoor32("7", "5");
    support::PtyProgram door("kivota", {.arguments = {"/P" + m_board.Path() + "/"},
                                        .working_directory = m_board.Path(),
                                        .standard_error_file = m_board.PathOf("stderr.txt")});
    EXPECT_TRUE(
        door.WaitForText("ERROR: Unknown comm type 7 in DOOR32.SYS (0 local, 1 serial, 2 telnet)"))
        << door.ScreenText();
    EXPECT_EQ(door.WaitForExit(), 0);
    const std::string line =
        m_board.PathOf("DOOR32.SYS") +
        " line 1: comm type 7 is not 0 (local), 1 (serial) or 2 (telnet): set the BBS to hand "
        "the door its caller on one of these";
    EXPECT_EQ(ReadFileBytes(m_board.PathOf("stderr.txt")), "kivota: " + line + "\n");
    EXPECT_EQ(
        LogEvents(),
        (std::vector<std::string>{
            "node 2: notice " + line,
            "node 2: end error: Unknown comm type 7 in DOOR32.SYS (0 local, 1 serial, 2 telnet)"}));
}

}  // namespace
