// A remote call end to end: build/bin/kivota under a pseudo-terminal (the sysop's local screen)
// with a DOOR.SYS for a caller on COM1 and the port as --com1=listen:127.0.0.1:PORT, and the
// caller on Debian's telnet client under a second pseudo-terminal, its screen read through
// libvterm; and the other lines a BBS hands over. Through the FOSSIL and through the internal
// UART driver.
#include "bulletin_builder.h"
#include "door_sys_caller.h"
#include "call_log_events.h"
#include "remote_caller.h"
#include "support/loopback_listener.h"
#include "support/pty_program.h"
#include "support/reserved_port.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>
#include <csignal>
#include <filesystem>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr std::string_view Prompt = "[R]e-Display [ENTER] Next";

// The prompt on the wire: its last word follows a colour change.
constexpr std::string_view PromptEnd = "m Next";

class KivotaRemote : public ::testing::TestWithParam<Driver> {
protected:
    void SetUp() override {
        WriteDoorSysCaller(m_board, GetParam());
        WriteFileBytes(
            m_board.PathOf("KIVOTA.DAT"),
            BulletinFileBytes({
                {.tag = 7, .title = "Alpha", .lines = {"first text line", "price 100\xFF yen"}},
                {.tag = 9, .title = "Beta", .lines = {"second bulletin"}},
            }));
    }

    std::unique_ptr<support::PtyProgram> StartDoor(std::string_view suffixes = "") {
        return std::make_unique<support::PtyProgram>(
            "kivota", support::PtyOptions{
                          .arguments = {"--com1=listen:127.0.0.1:" + m_port + std::string(suffixes),
                                        "/P" + m_board.Path() + "/"},
                          .working_directory = m_board.Path()});
    }
    // The caller dials in once the door listens (it does so when it opens the link). The
    // client's "Connected to" is looked for in its output, not on its screen: the door's first
    // clear screen can come in the same read and wipe it before the screen is looked at.
    std::unique_ptr<support::PtyProgram> Dial() {
        if (!m_reserved_port.WaitForListener()) return nullptr;
        auto telnet = std::make_unique<support::PtyProgram>(
            "/usr/bin/telnet", support::PtyOptions{.arguments = {"127.0.0.1", m_port}});
        const bool connected = telnet->WaitUntil(
            [&] { return telnet->Output().find("Connected to") != std::string::npos; });
        return connected ? std::move(telnet) : nullptr;
    }
    static bool WaitForPage(support::PtyProgram& screen, std::string_view title) {
        return screen.WaitUntil([&] {
            return Find(screen, title).first >= 0 &&
                   screen.ScreenText().find(Prompt) != std::string::npos;
        });
    }
    std::vector<UserRecord> Callers() const { return ReadCallers(m_board.PathOf("KIVOTA.USR")); }
    // After the Enter that answers the first page: the second page, answered with the Enter
    // given, and the goodbye, on the wire.
    static void AnswerTheSecondPage(RawCaller& caller, std::string_view enter) {
        caller.Forget();
        ASSERT_TRUE(caller.ReceiveUntil("Beta")) << caller.Wire();
        ASSERT_TRUE(caller.ReceiveUntil(PromptEnd)) << caller.Wire();
        caller.Send(enter);
        EXPECT_TRUE(caller.ReceiveUntil("Returning To The Test Board")) << caller.Wire();
    }

    TemporaryDirectory m_board;
    ReservedPort m_reserved_port;
    const std::string m_port = m_reserved_port.Text();
};

TEST_P(KivotaRemote, TelnetCallerSeesTheBulletinsInColourAndAnswersThem) {
    auto door = StartDoor();
    ASSERT_TRUE(door->WaitForText("Current System Information")) << door->ScreenText();
    auto caller = Dial();
    ASSERT_TRUE(caller) << "the door never listened:\n" << door->ScreenText();

    ASSERT_TRUE(WaitForPage(*caller, "Alpha")) << caller->ScreenText();
    const auto [title_row, title_column] = Find(*caller, "Alpha");
    EXPECT_EQ(caller->CellAt(title_row, title_column).PcAttribute(), 0x0F);  // TitleText, white
    const auto [text_row, text_column] = Find(*caller, "first text line");
    ASSERT_GE(text_row, 0) << caller->ScreenText();
    EXPECT_EQ(caller->CellAt(text_row, text_column).PcAttribute(), 0x0E);  // MainText, yellow
    EXPECT_TRUE(WaitForPage(*door, "Alpha")) << "the local screen mirrors the call";

    caller->SendKey(VTERM_KEY_ENTER);
    ASSERT_TRUE(WaitForPage(*caller, "Beta")) << caller->ScreenText();
    caller->SendKey(VTERM_KEY_ENTER);
    EXPECT_TRUE(caller->WaitForText("Returning To The Test Board")) << caller->ScreenText();
    EXPECT_EQ(door->WaitForExit(), 0);
    EXPECT_TRUE(caller->WaitForText("Connection closed by foreign host."));

    const std::vector<UserRecord> callers = Callers();
    ASSERT_EQ(callers.size(), 1u);
    EXPECT_EQ(callers[0].Name.Text(), "ANNA KARLSSON");
    EXPECT_EQ(callers[0].SeenTags[0], 7);
    EXPECT_EQ(callers[0].SeenTags[1], 9);
}

// The caller's terminal expects UTF-8: the boxes arrive as box-drawing characters and 0xFF,
// CP437's no-break space, as U+00A0.
TEST_P(KivotaRemote, Utf8CallerSeesTheBoxesAsBoxDrawingCharacters) {
    auto door = StartDoor(",utf8");
    ASSERT_TRUE(door->WaitForText("Current System Information")) << door->ScreenText();
    auto caller = Dial();
    ASSERT_TRUE(caller) << "the door never listened:\n" << door->ScreenText();
    ASSERT_TRUE(WaitForPage(*caller, "Alpha")) << caller->ScreenText();
    const std::string screen = caller->ScreenText();
    EXPECT_NE(screen.find("\u2502 Alpha \u2502"), std::string::npos) << screen;
    EXPECT_NE(screen.find("\u250C\u2500\u2500"), std::string::npos) << screen;
    EXPECT_NE(caller->Output().find("price 100\xC2\xA0 yen"), std::string::npos);
    caller->SendKey(VTERM_KEY_ENTER);
    ASSERT_TRUE(WaitForPage(*caller, "Beta")) << caller->ScreenText();
    caller->SendKey(VTERM_KEY_ENTER);
    EXPECT_EQ(door->WaitForExit(), 0);
}

// The caller on standard input and output, as a Linux BBS hands a door its pseudo-terminal in
// cooked mode: the door makes it raw (the caller's Enter arrives as CR, nothing is echoed by
// the terminal), and gives it back cooked when it ends.
TEST_P(KivotaRemote, CallerOnStandardInputAndOutput) {
    const std::string door_command =
        std::string(SUITE_BIN_DIR) + "/kivota --com1=stdio /P" + m_board.Path() + "/; stty -a";
    support::PtyProgram caller(
        "/bin/sh", {.arguments = {"-c", door_command}, .working_directory = m_board.Path()});
    ASSERT_TRUE(WaitForPage(caller, "Alpha")) << caller.ScreenText();
    const auto [text_row, text_column] = Find(caller, "first text line");
    ASSERT_GE(text_row, 0) << caller.ScreenText();
    EXPECT_EQ(caller.CellAt(text_row, text_column).PcAttribute(), 0x0E);
    caller.SendBytes("x\r\n");  // x is not echoed; CR LF is one Enter
    ASSERT_TRUE(WaitForPage(caller, "Beta")) << caller.ScreenText();
    EXPECT_EQ(caller.Output().find("Nextx"), std::string::npos) << "the terminal echoed the key";
    caller.SendBytes(std::string("\r\0", 2));
    EXPECT_TRUE(caller.WaitForText("Returning To The Test Board")) << caller.ScreenText();
    ASSERT_TRUE(caller.WaitForText("speed")) << caller.ScreenText();
    EXPECT_EQ(caller.WaitForExit(), 0);
    const std::string settings = caller.Output().substr(caller.Output().rfind("speed"));
    EXPECT_NE(settings.find(" icanon"), std::string::npos) << settings;
    EXPECT_NE(settings.find(" echo "), std::string::npos) << settings;

    const std::vector<UserRecord> callers = Callers();
    ASSERT_EQ(callers.size(), 1u);
    EXPECT_EQ(callers[0].SeenTags[0], 7);
    EXPECT_EQ(callers[0].SeenTags[1], 9);
}

// The BBS hands the door the caller's raw telnet socket as an inherited descriptor: the door
// doubles 0xFF, takes out the client's commands and takes CR NUL as Enter.
TEST_P(KivotaRemote, CallerOnAnInheritedRawTelnetSocket) {
    auto [door, caller] = StartOnInheritedSocket(m_board, ",telnet");
    ASSERT_TRUE(caller.ReceiveUntil(PromptEnd)) << caller.Wire();
    EXPECT_NE(caller.Wire().find("\x1B[1;33mprice 100\xFF\xFF yen"), std::string::npos);
    caller.Send("\xFF\xFD\x01\xFF\xF1\r" + std::string(1, '\0'));  // DO ECHO, NOP, Enter
    caller.Forget();
    ASSERT_TRUE(caller.ReceiveUntil("Beta")) << caller.Wire();
    ASSERT_TRUE(caller.ReceiveUntil(PromptEnd)) << caller.Wire();
    caller.Send("\r\n");
    EXPECT_TRUE(caller.ReceiveUntil("Returning To The Test Board")) << caller.Wire();
    EXPECT_EQ(door->WaitForExit(), 0);
    const std::vector<UserRecord> callers = Callers();
    ASSERT_EQ(callers.size(), 1u);
    EXPECT_EQ(callers[0].SeenTags[0], 7);
    EXPECT_EQ(callers[0].SeenTags[1], 9);
}

// A BBS that listens on loopback for its door (and hands the door a pseudo-terminal as well,
// whose screen nobody sees): the door connects with --com1=tcp:, telnet already handled.
TEST_P(KivotaRemote, DoorConnectsToTheBbsOnLoopback) {
    LoopbackListener bbs;
    support::PtyProgram door(
        "kivota", {.arguments = {"--com1=tcp:127.0.0.1:" + bbs.Port(), "/P" + m_board.Path() + "/"},
                   .working_directory = m_board.Path()});
    const int door_end = bbs.Accept();
    ASSERT_GE(door_end, 0) << "the door never connected";
    RawCaller caller(door_end);
    bbs.Close();
    ASSERT_TRUE(caller.ReceiveUntil(PromptEnd)) << caller.Wire();
    EXPECT_NE(caller.Wire().find("\x1B[1;33mprice 100\xFF yen"), std::string::npos)
        << "no telnet doubling";
    caller.Send("\r");
    AnswerTheSecondPage(caller, "\r");
    EXPECT_EQ(door.WaitForExit(), 0);
    EXPECT_EQ(Callers().at(0).SeenTags[1], 9);
}

// WWIV's "Listen UNIX Socket" mode: the BBS listens on a UNIX-domain socket and the door
// connects with --com1=unix:PATH; ,telnet and ,utf8 work on it as on every line.
TEST_P(KivotaRemote, DoorConnectsToTheBbsOnAUnixSocket) {
    const std::string path = m_board.PathOf("node1.sock");
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0)
        << path;
    ASSERT_EQ(listen(listener, 1), 0);
    support::PtyProgram door("kivota", {.arguments = {"--com1=unix:" + path + ",telnet,utf8",
                                                      "/P" + m_board.Path() + "/"},
                                        .working_directory = m_board.Path()});
    pollfd waiting{listener, POLLIN, 0};
    ASSERT_EQ(poll(&waiting, 1, 10000), 1) << "the door never connected:\n" << door.ScreenText();
    RawCaller caller(accept4(listener, nullptr, nullptr, SOCK_CLOEXEC));
    close(listener);
    ASSERT_TRUE(caller.ReceiveUntil(PromptEnd)) << caller.Wire();
    EXPECT_NE(caller.Wire().find("\xE2\x94\x82"), std::string::npos) << "box sides as U+2502";
    EXPECT_NE(caller.Wire().find("price 100\xC2\xA0 yen"), std::string::npos);
    caller.Send("\xFF\xF1\r" + std::string(1, '\0'));  // NOP, Enter as CR NUL
    AnswerTheSecondPage(caller, "\r\n");
    EXPECT_EQ(door.WaitForExit(), 0);
    EXPECT_EQ(Callers().at(0).SeenTags[1], 9);
}

// However the call ends before its normal end (the caller hangs up, the BBS's SIGHUP after the
// caller has gone, the BBS's SIGTERM), exit code 0, and the bulletins acknowledged with Enter
// so far are written back: the next call does not show them again. The one on the screen when
// the line dropped was not acknowledged and is shown again.
TEST_P(KivotaRemote, ACallEndedEarlyKeepsTheBulletinsAcknowledgedSoFar) {
    WriteFileBytes(m_board.PathOf("KIVOTA.DAT"),
                   BulletinFileBytes({
                       {.tag = 7, .title = "Alpha", .lines = {"first"}},
                       {.tag = 9, .title = "Beta", .lines = {"second"}},
                       {.tag = 11, .title = "Gamma", .lines = {"third"}},
                   }));
    const struct {
        std::string_view name;
        void (*end)(support::PtyProgram& door, std::unique_ptr<support::PtyProgram>& caller);
        std::string_view notice;
    } endings[] = {
        {"hang-up",
         [](support::PtyProgram&, std::unique_ptr<support::PtyProgram>& caller) { caller.reset(); },
         "Carrier Dropped, returning to BBS."},
        {"SIGHUP",
         [](support::PtyProgram& door, std::unique_ptr<support::PtyProgram>&) {
             kill(door.Pid(), SIGHUP);
         },
         ""},
        {"SIGTERM",
         [](support::PtyProgram& door, std::unique_ptr<support::PtyProgram>&) {
             kill(door.Pid(), SIGTERM);
         },
         ""},
    };
    for (const auto& ending : endings) {
        std::filesystem::remove(m_board.PathOf("KIVOTA.USR"));
        auto door = StartDoor();
        ASSERT_TRUE(door->WaitForText("Current System Information"))
            << ending.name << door->ScreenText();
        auto caller = Dial();
        ASSERT_TRUE(caller) << "the door never listened:\n" << door->ScreenText();
        for (const std::string_view title : {"Alpha", "Beta"}) {
            ASSERT_TRUE(WaitForPage(*caller, title)) << ending.name << caller->ScreenText();
            caller->SendKey(VTERM_KEY_ENTER);
        }
        ASSERT_TRUE(WaitForPage(*caller, "Gamma")) << ending.name << caller->ScreenText();
        ending.end(*door, caller);
        EXPECT_EQ(door->WaitForExit(), 0) << ending.name;
        if (!ending.notice.empty()) {
            EXPECT_NE(door->Output().find(ending.notice), std::string::npos) << ending.name;
        }
        const std::vector<UserRecord> callers = Callers();
        ASSERT_EQ(callers.size(), 1u) << ending.name;
        EXPECT_EQ(callers[0].SeenTags[0], 7) << ending.name;
        EXPECT_EQ(callers[0].SeenTags[1], 9) << ending.name;
        EXPECT_EQ(callers[0].SeenTags[2], EmptySlot) << ending.name;
    }
}

// While nobody has dialled in, the sysop sees what the door waits on; stopped then by the BBS,
// the sysop's kill, or Esc or Ctrl-C at the door's console (any other key is no answer), the
// run is logged as one that no caller reached.
TEST_P(KivotaRemote, StoppedWhileWaitingForACaller) {
    WriteFileBytes(m_board.PathOf("KIVOTA.CTL"), ReadFileBytes(m_board.PathOf("KIVOTA.CTL")) +
                                                     "LOGFILE " + m_board.PathOf("calls.log") +
                                                     "\r\n");
    const std::string waiting = "Waiting for a caller on 127.0.0.1:" + m_port;
    const struct {
        std::string_view name;
        void (*stop)(support::PtyProgram& door);
    } stops[] = {
        {"SIGTERM", [](support::PtyProgram& door) { kill(door.Pid(), SIGTERM); }},
        {"SIGHUP", [](support::PtyProgram& door) { kill(door.Pid(), SIGHUP); }},
        {"Esc",
         [](support::PtyProgram& door) {
             door.SendText("x");
             door.SendKey(VTERM_KEY_ESCAPE);
         }},
        {"Ctrl-C",
         [](support::PtyProgram& door) {
             door.SendText("x");
             door.SendCharacter(U'c', VTERM_MOD_CTRL);
         }},
    };
    for (const auto& stop : stops) {
        std::remove(m_board.PathOf("calls.log").c_str());
        auto door = StartDoor();
        ASSERT_TRUE(door->WaitForText(waiting)) << door->ScreenText();
        ASSERT_TRUE(m_reserved_port.WaitForListener());
        stop.stop(*door);
        EXPECT_EQ(door->WaitForExit(), 0) << stop.name;
        EXPECT_EQ(CallLogEvents(m_board.PathOf("calls.log")),
                  (std::vector<std::string>{"node 1: caller ANNA KARLSSON", "node 1: " + waiting,
                                            "node 1: end no caller connected"}))
            << stop.name;
    }
}

INSTANTIATE_TEST_SUITE_P(EachDriver, KivotaRemote,
                         ::testing::Values(Driver::Fossil, Driver::Internal), DriverName);

}  // namespace
