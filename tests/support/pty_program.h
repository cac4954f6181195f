// Runs a program under a pseudo-terminal and reads its screen back through libvterm, as a real
// terminal would show it. Keys are encoded by libvterm's keyboard encoder, so they arrive as a
// terminal sends them (honouring the cursor-key mode the program set). Nothing sleeps: every wait
// blocks in poll() on the pty (and on the child's pidfd) until output, exit or the deadline.
//
//   TemporaryDirectory dir;
//   support::PtyProgram tessun("tessun", {.arguments = {"Temp.Txt"}, .working_directory = dir.Path()});
//   ASSERT_TRUE(tessun.WaitForText("Tessun For Kivota v1.3"));
//   tessun.SendText("abc");
//   tessun.SendKey(VTERM_KEY_ENTER);
//   tessun.SendFunctionKey(1);
//   EXPECT_EQ(tessun.WaitForExit(), 0);
//   EXPECT_EQ(tessun.CellAt(24, 0).PcAttribute(), 0x1F);
//   EXPECT_EQ(tessun.RowCp437(0), ...);          // compare with CP437 texts holding box characters
//
// Output arrives in pieces, so a screen can be half drawn when a wait returns: wait for the last
// thing drawn (or use WaitUntil on the cells) before checking what came before it.
//
// A program name without a slash is looked up in SUITE_BIN_DIR (build/bin) of the test target;
// a path with a slash ("/bin/sh") is run as it is. The child gets TERM (xterm-256color unless
// set), LANG=C.UTF-8, LC_ALL removed, the given extra environment, the window size, and runs in
// the given working directory. The child (and its process group) is killed on destruction.
//
// The terminal's session is led by a small shell of the runner's own, which starts the program
// and ends with its exit code, as in a terminal a sysop opened; with session_leader the program
// leads the session itself, as a BBS starts a door on a pseudo-terminal it made for it. Pid() is
// the program's, either way.
#pragma once

#include <vterm.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <utility>
#include <vector>

#ifdef SUITE_BIN_DIR
#define SUPPORT_PTY_BIN_DIR SUITE_BIN_DIR
#else
#define SUPPORT_PTY_BIN_DIR ""
#endif

namespace support {

// Every member has a default, so designated initializers may name any of them.
struct PtyOptions {
    std::vector<std::string> arguments{};                            // after the program name
    std::string working_directory{};                                 // empty: the test's own
    std::vector<std::pair<std::string, std::string>> environment{};  // added or replaced
    int rows = 25;
    int columns = 80;
    std::string term = "xterm-256color";
    std::string standard_error_file{};  // empty: standard error is the terminal too
    // Every program a test starts skips its written pauses (KIVOTA_TEST_CLOCK, which the test
    // programs set); true for a test that needs a pause to last: it then sits them all out.
    bool takes_its_pauses = false;
    bool session_leader = false;  // the program leads the terminal's session
};

// One cell of the terminal's screen. Colours are palette indexes: the foreground 0-15 (-1 for a
// colour outside the 16), the background 0-7 (8-15 when the program used bright backgrounds);
// the terminal's default colours count as 7 on 0.
struct ScreenCell {
    char32_t code_point = U' ';
    int foreground = 7;
    int background = 0;
    bool bold = false;
    bool blink = false;
    bool reverse = false;

    // In PC terms: ANSI indexes (1 red, 4 blue) become PC colours (1 blue, 4 red), and bold
    // with a colour of 0-7 is its bright form, as a PC-style terminal shows "ESC [1;31m".
    int PcForeground() const;
    int PcBackground() const;
    uint8_t PcAttribute() const;  // background << 4 | foreground, plus 0x80 when blinking
};

class PtyProgram {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int DefaultTimeoutMs = 10000;

    PtyProgram(std::string program, PtyOptions options = {},
               std::string bin_dir = SUPPORT_PTY_BIN_DIR);
    // Runs body in a forked child on the pty (for platform tests that need a terminal without a
    // program of their own); its return value is the exit code.
    static std::unique_ptr<PtyProgram> Fork(std::function<int()> body, PtyOptions options = {});
    ~PtyProgram();
    PtyProgram(const PtyProgram&) = delete;
    PtyProgram& operator=(const PtyProgram&) = delete;

    // --- input -------------------------------------------------------------------------------
    void SendBytes(std::string_view bytes);  // raw, as they are
    void SendKey(VTermKey key, VTermModifier modifiers = VTERM_MOD_NONE);
    void SendFunctionKey(int number, VTermModifier modifiers = VTERM_MOD_NONE);         // F1 is 1
    void SendCharacter(char32_t code_point, VTermModifier modifiers = VTERM_MOD_NONE);  // Alt+C
    void SendText(std::string_view utf8);  // each character through the keyboard encoder
    void Resize(int rows, int columns);    // the window size, with SIGWINCH to the program

    // --- waiting -----------------------------------------------------------------------------
    // True once the text (UTF-8) is on the screen; false at the deadline or when the program
    // has ended without showing it.
    bool WaitForText(std::string_view utf8, int timeout_ms = DefaultTimeoutMs);
    // True once the condition on the screen holds (checked after each piece of output).
    bool WaitUntil(const std::function<bool()>& condition, int timeout_ms = DefaultTimeoutMs);
    // Takes in the output that arrives within the time (for "nothing more happens" checks).
    void ReadOutputFor(int duration_ms);
    // The exit code, 128 + the signal number when a signal ended it, nullopt at the deadline.
    // Returns once the output has all arrived too (no process holds the terminal any more), so
    // the screen is the program's last.
    std::optional<int> WaitForExit(int timeout_ms = DefaultTimeoutMs);
    bool Exited() const { return m_exit_status.has_value(); }
    pid_t Pid() const { return m_program_pid; }

    // --- the screen --------------------------------------------------------------------------
    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }
    ScreenCell CellAt(int row, int column) const;  // 0-based
    std::string RowText(int row) const;            // UTF-8, every column (trailing blanks kept)
    std::string TrimmedRow(int row) const;         // without trailing blanks
    std::string RowCp437(int row) const;  // each cell's CP437 code ('?' for none), every column
    std::string ScreenText() const;       // the trimmed rows joined by '\n'
    int CursorRow() const;
    int CursorColumn() const;
    bool CursorVisible() const { return m_cursor_visible; }
    int Bells() const { return m_bells; }
    // Every byte the program wrote, for checks of the exact bytes on the terminal.
    const std::string& Output() const { return m_output; }

private:
    PtyProgram(PtyOptions options);
    void Launch(const std::function<void()>& child);
    // Waits until output arrives, the program ends or the deadline passes; false at the deadline
    // or when nothing more can come.
    bool TakeOutput(Clock::time_point deadline);
    void FlushKeyboard();
    void Reap(bool block);

    PtyOptions m_options;
    int m_rows;
    int m_columns;
    pid_t m_pid = -1;  // the session leader: the program or the shell that started it
    pid_t m_program_pid = -1;
    int m_master = -1;
    int m_pidfd = -1;
    bool m_output_ended = false;
    std::optional<int> m_exit_status;
    VTerm* m_vterm = nullptr;
    VTermScreen* m_screen = nullptr;
    bool m_cursor_visible = true;
    int m_bells = 0;
    std::string m_output;
};

// Trailing blanks removed, for comparing rows.
std::string TrimRight(std::string_view text);

}  // namespace support
