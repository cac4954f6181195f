// The sysop at the door's local keyboard, end to end: build/bin/kivota under a pseudo-terminal
// (the sysop's screen, read through libvterm) and, for a remote call, the caller on a socket
// handed to the door as --com1=fd:N, so the test reads the exact bytes the caller gets. The
// status line, the hot-key help, chat, the shell, the "?" help at start-up, that nothing a
// caller sends reaches the sysop's keys, and the last screen left on the terminal.
#include "bulletin_builder.h"
#include "support/pty_program.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view Prompt = "[R]e-Display [ENTER] Next";
constexpr int StatusRow = 24;

// The caller's end of a socket whose other end the door inherits.
class CallerSocket {
public:
    CallerSocket() {
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) throw std::runtime_error("socketpair");
        m_caller = ends[0];
        m_door = ends[1];
        fcntl(m_caller, F_SETFD, FD_CLOEXEC);
    }
    ~CallerSocket() {
        CloseDoorEnd();
        if (m_caller >= 0) close(m_caller);
    }
    std::string LineOption() const { return "--com1=fd:" + std::to_string(m_door); }
    // Once the door runs it holds its end; the test must not, or a hang-up could not be seen.
    void CloseDoorEnd() {
        if (m_door >= 0) close(m_door);
        m_door = -1;
    }
    void HangUp() {
        close(m_caller);
        m_caller = -1;
    }
    void Send(std::string_view bytes) const {
        if (write(m_caller, bytes.data(), bytes.size()) != ssize_t(bytes.size()))
            throw std::runtime_error("send");
    }
    // Reads until everything received so far holds the bytes, or the time is up.
    bool WaitFor(std::string_view bytes, int timeout_ms = 10000) {
        return WaitUntil([&] { return m_received.find(bytes) != std::string::npos; }, timeout_ms);
    }
    // The same for a text that the door may have coloured in between.
    bool WaitForText(std::string_view text, int timeout_ms = 10000) {
        return WaitUntil([&] { return WithoutColours(m_received).find(text) != std::string::npos; },
                         timeout_ms);
    }
    bool WaitUntil(const std::function<bool()>& done, int timeout_ms) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
        while (!done()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd entry{m_caller, POLLIN, 0};
            if (left.count() <= 0 || poll(&entry, 1, int(left.count())) <= 0) return false;
            char chunk[4096];
            const ssize_t got = read(m_caller, chunk, sizeof chunk);
            if (got <= 0) return false;
            m_received.append(chunk, size_t(got));
        }
        return true;
    }
    const std::string& Received() const { return m_received; }
    // What arrived after the given text's first appearance.
    std::string After(std::string_view text) const {
        const size_t at = m_received.find(text);
        return at == std::string::npos ? std::string() : m_received.substr(at + text.size());
    }

private:
    // The received bytes without the colour sequences ESC [ ... m.
    static std::string WithoutColours(std::string_view bytes) {
        std::string text;
        for (size_t at = 0; at < bytes.size(); ++at) {
            if (bytes[at] == '\x1B' && at + 1 < bytes.size() && bytes[at + 1] == '[') {
                const size_t end = bytes.find('m', at);
                if (end != std::string_view::npos) {
                    at = end;
                    continue;
                }
            }
            text += bytes[at];
        }
        return text;
    }

    int m_caller = -1;
    int m_door = -1;
    std::string m_received;
};

class KivotaSysopKeys : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFileBytes(m_board.PathOf("KIVOTA.DAT"),
                       BulletinFileBytes({
                           {.tag = 7, .title = "Alpha", .lines = {"first text line"}},
                           {.tag = 9, .title = "Beta", .lines = {"second bulletin"}},
                       }));
        WriteFileBytes(m_board.PathOf("shell.sh"), "#!/bin/sh\necho in the shell > shell.ran\n");
        chmod(m_board.PathOf("shell.sh").c_str(), 0755);
    }
    // The sysop at the console: no drop file.
    std::unique_ptr<support::PtyProgram> StartLocal(std::vector<std::string> arguments = {"/N1"},
                                                    int rows = 25) {
        WriteFileBytes(m_board.PathOf("KIVOTA.CTL"),
                       "BBSNAME The Test Board\r\nBBSTYPE SYSOP\r\nSYSOPSHELL ON\r\n");
        return Start(std::move(arguments), rows);
    }
    // A caller on COM1 at 38400 with 60 minutes left, described by DOOR.SYS.
    std::unique_ptr<support::PtyProgram> StartRemote(std::string_view driver_line = "",
                                                     const char* minutes_left = "60") {
        WriteFileBytes(m_board.PathOf("KIVOTA.CTL"),
                       "BBSNAME The Test Board\r\nBBSTYPE DOORSYS\r\nSYSOPSHELL ON\r\n" +
                           std::string(driver_line));
        std::string door_sys;
        for (const char* line :
             {"COM1:",         "0",        "8",   "1",   "38400",  "Y",   "Y", "Y",        "Y",
              "ANNA KARLSSON", "Borlange", "555", "555", "secret", "100", "3", "01/01/26", "3600",
              minutes_left,    "GR"})
            door_sys += std::string(line) + "\r\n";
        WriteFileBytes(m_board.PathOf("DOOR.SYS"), door_sys);
        auto door = Start({caller.LineOption(), "/P" + m_board.Path() + "/"});
        caller.CloseDoorEnd();
        return door;
    }
    std::unique_ptr<support::PtyProgram> Start(std::vector<std::string> arguments, int rows = 25) {
        return std::make_unique<support::PtyProgram>(
            "kivota", support::PtyOptions{.arguments = std::move(arguments),
                                          .working_directory = m_board.Path(),
                                          .environment = {{"COMSPEC", m_board.PathOf("shell.sh")}},
                                          .rows = rows});
    }
    static bool WaitForPage(support::PtyProgram& door, std::string_view title) {
        return door.WaitUntil([&] {
            const std::string screen = door.ScreenText();
            return screen.find(title) != std::string::npos &&
                   screen.find(Prompt) != std::string::npos;
        });
    }
    static bool Shows(const support::PtyProgram& door, std::string_view text) {
        return door.ScreenText().find(text) != std::string::npos;
    }
    // Where a text is on the screen: row and column of its first character, or {-1, -1}.
    static std::pair<int, int> Find(const support::PtyProgram& door, std::string_view text) {
        for (int row = 0; row < door.Rows(); ++row)
            if (const size_t column = door.RowCp437(row).find(text); column != std::string::npos)
                return {row, int(column)};
        return {-1, -1};
    }
    static std::vector<std::string> Rows(const support::PtyProgram& door, int count) {
        std::vector<std::string> rows;
        for (int row = 0; row < count; ++row)
            rows.push_back(door.TrimmedRow(row));
        return rows;
    }

    void DropToTheShellDuringARemoteCall(std::string_view driver_line);

    TemporaryDirectory m_board;
    CallerSocket caller;
};

TEST_F(KivotaSysopKeys, StatusLineCountsTheSecondsDown) {
    auto door = StartLocal();
    ASSERT_TRUE(WaitForPage(*door, "Alpha")) << door->ScreenText();
    ASSERT_TRUE(door->WaitUntil([&] { return door->RowText(StatusRow).substr(69, 4) == "119:"; }));
    const std::string row = door->RowText(StatusRow);
    EXPECT_EQ(row.substr(0, 11), "KORRE DALSO");
    // "Kivota 1.3 - Node 1" (19 characters) centred at column 40 - 9 = 31.
    EXPECT_EQ(row.substr(30, 19), "Kivota 1.3 - Node 1");
    EXPECT_EQ(row.substr(69, 4), "119:");  // the local logon's 120 minutes
    EXPECT_EQ(door->CellAt(StatusRow, 0).PcAttribute(), 0x70);
    // About once a second the seconds go down.
    const std::string first = door->TrimmedRow(StatusRow).substr(69);
    EXPECT_TRUE(
        door->WaitUntil([&] { return door->TrimmedRow(StatusRow).substr(69) != first; }, 3000));
    door->SendKey(VTERM_KEY_UP);
    EXPECT_TRUE(
        door->WaitUntil([&] { return door->RowText(StatusRow).substr(69, 4) == "121:"; }, 3000))
        << door->TrimmedRow(StatusRow);
}

TEST_F(KivotaSysopKeys, AltHShowsTheHelpAndTheScreenComesBack) {
    auto door = StartLocal();
    ASSERT_TRUE(WaitForPage(*door, "Alpha")) << door->ScreenText();
    const int prompt_row = Find(*door, Prompt).first;
    const std::vector<std::string> before = Rows(*door, prompt_row + 1);

    door->SendCharacter('h', VTERM_MOD_ALT);
    ASSERT_TRUE(door->WaitForText("- Any key to continue -")) << door->ScreenText();
    EXPECT_EQ(door->TrimmedRow(1), "\u2502 Jambrel Hot-Key Help Info \u2502");
    EXPECT_TRUE(Shows(*door, "ALT-D:  Drop To Dos"));
    EXPECT_EQ(door->CellAt(1, 2).PcForeground(), 14);

    door->SendText("x");
    // The screen as it was, with the stand-by notice below the prompt and the status line at
    // the bottom: the redraw arrives in pieces, so the wait is for all of it.
    EXPECT_TRUE(door->WaitUntil([&] {
        return Rows(*door, prompt_row + 1) == before &&
               door->TrimmedRow(prompt_row + 1) == "Sysop using system, please stand-by...." &&
               door->RowText(StatusRow).substr(0, 11) == "KORRE DALSO";
    })) << door->ScreenText();
    EXPECT_FALSE(Shows(*door, "Jambrel"));

    // The walk goes on; the key that closed the help was not taken as an answer.
    door->SendKey(VTERM_KEY_ENTER);
    ASSERT_TRUE(WaitForPage(*door, "Beta")) << door->ScreenText();
    door->SendKey(VTERM_KEY_ENTER);
    EXPECT_EQ(door->WaitForExit(), 0);
}

TEST_F(KivotaSysopKeys, QuestionMarkShowsTheHotKeyHelpBeforeAnyDropFile) {
    // The drop path leads nowhere: reading the drop file would end the run with an error.
    WriteFileBytes(m_board.PathOf("KIVOTA.CTL"), "BBSNAME The Test Board\r\nBBSTYPE DOORSYS\r\n");
    auto door = Start({"?", "/P/nonexistent/"});
    ASSERT_TRUE(door->WaitForText("- Any key to continue -")) << door->ScreenText();
    EXPECT_TRUE(Shows(*door, "ALT-C:  Forced Chat"));
    door->SendText("x");
    EXPECT_EQ(door->WaitForExit(), 0);
    EXPECT_EQ(door->Output().find("ERROR"), std::string::npos);
    EXPECT_FALSE(PathExists(m_board.PathOf("KIVOTA.USR")));
}

TEST_F(KivotaSysopKeys, AltCChatsWithTheCallerInTheColoursOfEachEnd) {
    auto door = StartRemote();
    ASSERT_TRUE(WaitForPage(*door, "Alpha")) << door->ScreenText();
    ASSERT_TRUE(caller.WaitForText(Prompt)) << caller.Received();

    door->SendCharacter('c', VTERM_MOD_ALT);
    ASSERT_TRUE(caller.WaitFor("Chat mode enabled. ESC exits.\r\n\x1B[1;34m")) << caller.Received();
    caller.Send("hi");
    ASSERT_TRUE(door->WaitForText("hi"));
    door->SendText("yo");
    ASSERT_TRUE(door->WaitForText("hiyo")) << door->ScreenText();
    ASSERT_TRUE(caller.WaitFor("yo"));
    EXPECT_EQ(caller.After("ESC exits.\r\n"), "\x1B[1;34m\x1B[1;33mhi\x1B[1;34myo");
    const auto [row, column] = Find(*door, "hiyo");
    EXPECT_EQ(door->CellAt(row, column).PcForeground(), 14);     // the caller's keys in yellow
    EXPECT_EQ(door->CellAt(row, column + 2).PcForeground(), 9);  // the sysop's in light blue
    EXPECT_EQ(door->CellAt(Find(*door, "Chat mode").first, 0).PcForeground(), 12);

    door->SendKey(VTERM_KEY_ESCAPE);
    ASSERT_TRUE(caller.WaitFor("yo\x1B\x1B[0;37m")) << caller.Received();
    caller.Send("\r");
    ASSERT_TRUE(caller.WaitForText("Beta")) << caller.Received();
    ASSERT_TRUE(WaitForPage(*door, "Beta")) << door->ScreenText();
    caller.Send("\r");
    EXPECT_EQ(door->WaitForExit(), 0);
}

// The shell named by COMSPEC runs while the caller waits; the link is opened again after it.
void KivotaSysopKeys::DropToTheShellDuringARemoteCall(std::string_view driver_line) {
    auto door = StartRemote(driver_line);
    ASSERT_TRUE(WaitForPage(*door, "Alpha")) << door->ScreenText();
    ASSERT_TRUE(caller.WaitForText(Prompt)) << caller.Received();
    const int prompt_row = Find(*door, Prompt).first;
    const std::vector<std::string> before = Rows(*door, prompt_row + 1);

    door->SendCharacter('d', VTERM_MOD_ALT);
    ASSERT_TRUE(caller.WaitFor("\r\nSysop dropping to Dos, please stand-by....\r\n"))
        << caller.Received();
    EXPECT_TRUE(door->WaitUntil([&] {
        return PathExists(m_board.PathOf("shell.ran")) && Rows(*door, prompt_row + 1) == before &&
               door->TrimmedRow(prompt_row + 1) == "Sysop dropping to Dos, please stand-by....";
    })) << door->ScreenText();

    caller.Send("\r");
    ASSERT_TRUE(caller.WaitForText("Beta")) << caller.Received();
    ASSERT_TRUE(WaitForPage(*door, "Beta")) << door->ScreenText();
    caller.Send("\r");
    EXPECT_EQ(door->WaitForExit(), 0);
}

TEST_F(KivotaSysopKeys, AltDRunsTheShellAndTheCallGoesOnThroughTheFossil) {
    DropToTheShellDuringARemoteCall("");
}

TEST_F(KivotaSysopKeys, AltDRunsTheShellAndTheCallGoesOnThroughTheUartDriver) {
    DropToTheShellDuringARemoteCall("INTERNAL\r\n");
}

// What a caller might send hoping to reach the sysop's keys: Alt+letters as terminals send
// them, NUL and a scan code as a PC sends extended keys (Alt+H, Alt+D, Alt+C, the up arrow),
// cursor keys, and telnet commands.
constexpr std::string_view CallersTry =
    "\x1Bh\x1B"
    "d\x1B"
    "c\x1BH\x1BO\x48\x1B[A\x1B[1;3H"
    "\x00\x23\x00\x20\x00\x2E\x00\x48\x00\x48\xFF\xF4\xFF\xFD\x01";

// The ENTER sent last is the sentinel: the door reads the caller's bytes in order, so once it
// has moved on to the next page it has been through all of them. A hot key would have shown
// before (the help, chat and the shell also wait for a key, which the ENTER would have ended
// instead of answering the page).
TEST_F(KivotaSysopKeys, NothingTheCallerSendsRunsAHotKey) {
    auto door = StartRemote();
    ASSERT_TRUE(caller.WaitForText(Prompt)) << caller.Received();
    ASSERT_TRUE(WaitForPage(*door, "Alpha"));
    ASSERT_TRUE(door->WaitUntil([&] { return door->RowText(StatusRow).substr(69, 3) == "59:"; }));
    caller.Send(std::string(CallersTry.data(), CallersTry.size()) + "\r");
    ASSERT_TRUE(WaitForPage(*door, "Beta")) << door->ScreenText();
    EXPECT_EQ(door->Output().find("Hot-Key Help"), std::string::npos) << door->ScreenText();
    EXPECT_EQ(door->Output().find("Chat mode"), std::string::npos) << door->ScreenText();
    EXPECT_FALSE(PathExists(m_board.PathOf("shell.ran")));
    // The status line drawn as the wait at the new page began: DOOR.SYS's 60 minutes, no up
    // arrow either.
    EXPECT_EQ(door->RowText(StatusRow).substr(69, 3), "59:");
    EXPECT_EQ(caller.Received().find("Sysop"), std::string::npos);
    caller.Send("\r");
    EXPECT_EQ(door->WaitForExit(), 0);
}

// A caller on standard input and output leaves the door headless: no local keyboard, so no
// hot key at all, whatever arrives on the line. The ENTER sent last is the sentinel, as above.
TEST_F(KivotaSysopKeys, HeadlessDoorHasNoHotKeys) {
    StartRemote();  // writes the board's files; this door is not used
    const std::string command =
        std::string(SUITE_BIN_DIR) + "/kivota --com1=stdio /P" + m_board.Path() + "/";
    support::PtyProgram line("/bin/sh", {.arguments = {"-c", command},
                                         .working_directory = m_board.Path(),
                                         .environment = {{"COMSPEC", m_board.PathOf("shell.sh")}}});
    ASSERT_TRUE(WaitForPage(line, "Alpha")) << line.ScreenText();
    line.SendBytes(std::string(CallersTry.data(), CallersTry.size()));
    line.SendCharacter('h', VTERM_MOD_ALT);
    line.SendKey(VTERM_KEY_UP);
    line.SendBytes("\r");
    ASSERT_TRUE(WaitForPage(line, "Beta")) << line.ScreenText();
    EXPECT_EQ(line.Output().find("Sysop"), std::string::npos);
    EXPECT_EQ(line.Output().find("Chat mode"), std::string::npos);
    EXPECT_EQ(line.Output().find("Hot-Key Help"), std::string::npos);
    EXPECT_FALSE(PathExists(m_board.PathOf("shell.ran")));
    line.SendBytes("\r");
    EXPECT_EQ(line.WaitForExit(), 0);
}

// Made 70x20 during a page, the terminal keeps the status line on its last row under a notice;
// back at 80x25 it shows the whole page again.
TEST_F(KivotaSysopKeys, ResizedTerminalGetsTheWholeScreenBack) {
    auto door = StartLocal();
    ASSERT_TRUE(WaitForPage(*door, "Alpha")) << door->ScreenText();
    const std::vector<std::string> page = Rows(*door, StatusRow);
    const int prompt_row = Find(*door, Prompt).first;
    door->Resize(20, 70);
    EXPECT_TRUE(door->WaitUntil([&] {
        return door->TrimmedRow(0) ==
                   "Terminal 70x20 is smaller than 80x24: part of the screen is cut off" &&
               door->TrimmedRow(prompt_row - 5) == Prompt &&
               door->RowText(19).substr(0, 11) == "KORRE DALSO";
    })) << door->ScreenText();
    door->SendCharacter('h', VTERM_MOD_ALT);
    ASSERT_TRUE(door->WaitForText("- Any key to continue -")) << door->ScreenText();
    door->SendText("x");
    // The page is back in the small terminal before it grows again.
    ASSERT_TRUE(door->WaitUntil([&] {
        return !Shows(*door, "- Any key to continue -") &&
               door->TrimmedRow(prompt_row - 5) == Prompt;
    })) << door->ScreenText();
    door->Resize(25, 80);
    EXPECT_TRUE(door->WaitUntil([&] {
        return Rows(*door, prompt_row + 1) ==
                   std::vector<std::string>(page.begin(), page.begin() + prompt_row + 1) &&
               door->RowText(StatusRow).substr(0, 11) == "KORRE DALSO";
    })) << door->ScreenText();
    door->SendKey(VTERM_KEY_ENTER);
    ASSERT_TRUE(WaitForPage(*door, "Beta")) << door->ScreenText();
    door->SendKey(VTERM_KEY_ENTER);
    EXPECT_EQ(door->WaitForExit(), 0);
}

// The usual 80x24 terminal loses the screen's top row, not the status line. The sysop's shell
// has the terminal to itself, and afterwards the screen is back as it was before the shell.
TEST_F(KivotaSysopKeys, On24RowsTheStatusLineIsTheLastRowAlsoAfterTheShell) {
    WriteFileBytes(m_board.PathOf("shell.sh"),
                   "#!/bin/sh\necho in the shell > shell.ran\necho the sysop shell\n");
    auto door = StartLocal({"/N1"}, 24);
    ASSERT_TRUE(WaitForPage(*door, "Alpha")) << door->ScreenText();
    ASSERT_TRUE(door->WaitUntil([&] { return door->RowText(23).substr(0, 11) == "KORRE DALSO"; }))
        << door->ScreenText();
    EXPECT_EQ(door->TrimmedRow(0), "Posted: 03-09-26");  // the screen's second row
    const int prompt_row = Find(*door, Prompt).first;
    const std::vector<std::string> before = Rows(*door, prompt_row + 1);

    door->SendCharacter('d', VTERM_MOD_ALT);
    // Once the shell's own line has come, the screen read back is the one drawn after the shell.
    EXPECT_TRUE(door->WaitUntil([&] {
        return door->Output().find("the sysop shell") != std::string::npos &&
               !Shows(*door, "the sysop shell") && Rows(*door, prompt_row + 1) == before &&
               door->TrimmedRow(prompt_row + 1) == "Sysop dropping to Dos, please stand-by...." &&
               door->RowText(23).substr(0, 11) == "KORRE DALSO";
    })) << door->ScreenText();
    door->SendKey(VTERM_KEY_ENTER);
    ASSERT_TRUE(WaitForPage(*door, "Beta")) << door->ScreenText();
    door->SendKey(VTERM_KEY_ENTER);
    EXPECT_EQ(door->WaitForExit(), 0);
}

// The door switches the text mode back as it leaves, which clears the PC screen; the terminal
// keeps the screen from before the switch, so the sysop still reads why the call ended.
TEST_F(KivotaSysopKeys, TheCarrierLossStaysOnTheTerminal) {
    auto door = StartRemote();
    ASSERT_TRUE(WaitForPage(*door, "Alpha")) << door->ScreenText();
    caller.HangUp();
    EXPECT_EQ(door->WaitForExit(), 0);
    EXPECT_TRUE(Shows(*door, "Carrier Dropped, returning to BBS.\nDe-initializing fossil."))
        << door->ScreenText();
}

TEST_F(KivotaSysopKeys, TheTimeLimitStaysOnTheTerminal) {
    auto door = StartRemote("", "0");
    EXPECT_EQ(door->WaitForExit(), 0);
    // The notice starts where the time was drawn and wraps on the status row, as on the PC.
    EXPECT_TRUE(Shows(*door, "Time limit exceeded ***)\n\nDe-initializing fossil."))
        << door->ScreenText();
}

TEST_F(KivotaSysopKeys, TheGoodbyeStaysOnTheTerminal) {
    auto door = StartLocal();
    ASSERT_TRUE(WaitForPage(*door, "Alpha")) << door->ScreenText();
    door->SendKey(VTERM_KEY_ENTER);
    ASSERT_TRUE(WaitForPage(*door, "Beta")) << door->ScreenText();
    door->SendKey(VTERM_KEY_ENTER);
    EXPECT_EQ(door->WaitForExit(), 0);
    EXPECT_TRUE(Shows(*door, "Returning To The Test Board ...")) << door->ScreenText();
}

}  // namespace
