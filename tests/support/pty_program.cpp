#include "support/pty_program.h"

#include "platform/start/exit_chain.h"

#include "halt_throws.h"
#include "platform/text/cp437.h"
#include "platform/text/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {

namespace {

// ANSI numbers its colours red-green-blue (1 red, 4 blue), the PC blue-green-red; the mapping is
// its own inverse.
constexpr int AnsiToPcColor[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Without a pidfd the exit of the child is noticed on the next look, at most this much later.
constexpr int ExitCheckIntervalMs = 20;

int MillisecondsUntil(PtyProgram::Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - PtyProgram::Clock::now());
    return int(std::max<int64_t>(left.count(), 0));
}

int PaletteIndex(const VTermScreen* screen, VTermColor color, int default_index, int palette_size) {
    if (VTERM_COLOR_IS_DEFAULT_FG(&color) || VTERM_COLOR_IS_DEFAULT_BG(&color))
        return default_index;
    if (VTERM_COLOR_IS_INDEXED(&color)) return color.indexed.idx < 16 ? color.indexed.idx : -1;
    for (int index = 0; index < palette_size; ++index) {
        VTermColor palette;
        vterm_color_indexed(&palette, uint8_t(index));
        vterm_screen_convert_color_to_rgb(screen, &palette);
        if (vterm_color_is_equal(&palette, &color)) return index;
    }
    return -1;
}

pid_t ShellsProgram = -1;

void PassSignalToProgram(int signal_number) { kill(ShellsProgram, signal_number); }

// The session leader's part when the program does not lead the session: it starts the program
// as its child (in its own process group, which the terminal has in the foreground), tells the
// runner the program's pid, passes on the hang-up and the end a BBS or a terminal would send,
// and ends with the program's exit code (128 + the signal number for a signal).
[[noreturn]] void RunAsShell(const std::function<void()>& child, const int pid_pipe[2]) {
    ShellsProgram = fork();
    if (ShellsProgram == 0) {
        close(pid_pipe[0]);
        close(pid_pipe[1]);
        child();
        _exit(127);
    }
    if (ShellsProgram < 0) _exit(127);
    signal(SIGHUP, PassSignalToProgram);
    signal(SIGTERM, PassSignalToProgram);
    const ssize_t written = write(pid_pipe[1], &ShellsProgram, sizeof ShellsProgram);
    if (written != sizeof ShellsProgram) kill(ShellsProgram, SIGKILL);
    // A shell holds none of the program's descriptors: a socket held here would never hang up.
    close_range(3, ~0U, 0);
    int status = 0;
    while (waitpid(ShellsProgram, &status, 0) < 0)
        if (errno != EINTR) _exit(127);
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}

}  // namespace

int ScreenCell::PcForeground() const {
    if (foreground < 0) return foreground;
    // The low three bits are remapped and the bright bit is carried over: 1 becomes 4 and 9
    // becomes 12. Bold lifts 4 to 12 but leaves 12 alone, so brightness is not added twice.
    const int pc = AnsiToPcColor[foreground & 7] + (foreground & 8);
    return bold && pc < 8 ? pc + 8 : pc;
}

int ScreenCell::PcBackground() const {
    // The bright bit is dropped here: background 12 is masked to 4 and becomes PC blue, 1.
    return background < 0 ? background : AnsiToPcColor[background & 7];
}

uint8_t ScreenCell::PcAttribute() const {
    // White on blue, ANSI 15 on 4, gives 1 << 4 | 15 = 0x1F, and 0x9F when it blinks.
    return uint8_t((PcBackground() & 7) << 4 | (PcForeground() & 15) | (blink ? 0x80 : 0));
}

std::string TrimRight(std::string_view text) {
    const size_t end = text.find_last_not_of(' ');
    // A text of blanks alone has no last character to keep and becomes empty.
    return std::string(text.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

PtyProgram::PtyProgram(PtyOptions options)
    : m_options(std::move(options)), m_rows(m_options.rows), m_columns(m_options.columns) {
    m_vterm = vterm_new(m_rows, m_columns);
    vterm_set_utf8(m_vterm, 1);
    m_screen = vterm_obtain_screen(m_vterm);
    static const VTermScreenCallbacks callbacks = [] {
        VTermScreenCallbacks screen_callbacks{};
        screen_callbacks.settermprop = [](VTermProp property, VTermValue* value, void* user) {
            if (property == VTERM_PROP_CURSORVISIBLE)
                static_cast<PtyProgram*>(user)->m_cursor_visible = value->boolean;
            return 1;
        };
        screen_callbacks.bell = [](void* user) {
            ++static_cast<PtyProgram*>(user)->m_bells;
            return 1;
        };
        return screen_callbacks;
    }();
    vterm_screen_set_callbacks(m_screen, &callbacks, this);
    vterm_screen_enable_altscreen(m_screen,
                                  1);  // as xterm and tmux: full-screen programs draw there
    vterm_screen_reset(m_screen, 1);
}

PtyProgram::PtyProgram(std::string program, PtyOptions options, std::string bin_dir)
    : PtyProgram(std::move(options)) {
    const std::string path =
        program.find('/') == std::string::npos ? bin_dir + "/" + program : program;
    std::vector<std::string> arguments{path};
    arguments.insert(arguments.end(), m_options.arguments.begin(), m_options.arguments.end());
    Launch([&] {
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(path.c_str(), argv.data());
        std::fprintf(stderr, "cannot run %s: %s\r\n", path.c_str(), std::strerror(errno));
    });
}

std::unique_ptr<PtyProgram> PtyProgram::Fork(std::function<int()> body, PtyOptions options) {
    // The constructor is private, which make_unique could not call.
    std::unique_ptr<PtyProgram> program(new PtyProgram(std::move(options)));
    program->Launch([&] {
        // 99 stays the exit code when body throws anything but ProgramHalted.
        int exit_code = 99;
        try {
            exit_code = body();
        } catch (const ProgramHalted& halted) {
            exit_code = halted.exit_code;
        } catch (...) {
            std::fprintf(stderr, "exception in the child\r\n");
        }
        // _exit skips the flushing of stdio buffers, so it is done by hand. Ending with _exit
        // keeps the copied test process from running its exit handlers.
        std::fflush(nullptr);
        _exit(exit_code);
    });
    return program;
}

void PtyProgram::Launch(const std::function<void()>& child) {
    winsize size{};
    size.ws_row = uint16_t(m_rows);
    size.ws_col = uint16_t(m_columns);
    std::fflush(nullptr);  // nothing buffered may be written twice
    int pid_pipe[2] = {-1, -1};
    if (!m_options.session_leader && pipe2(pid_pipe, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe2: ") + std::strerror(errno));
    m_pid = forkpty(&m_master, nullptr, nullptr, &size);
    if (m_pid < 0) throw std::runtime_error(std::string("forkpty: ") + std::strerror(errno));
    if (m_pid == 0) {
        setenv("TERM", m_options.term.c_str(), 1);
        setenv("LANG", "C.UTF-8", 1);
        unsetenv("LC_ALL");
        unsetenv("LINES");
        unsetenv("COLUMNS");
        if (m_options.takes_its_pauses) setenv("KIVOTA_TEST_CLOCK", "", 1);
        for (const auto& [name, value] : m_options.environment)
            setenv(name.c_str(), value.c_str(), 1);
        if (!m_options.working_directory.empty() &&
            chdir(m_options.working_directory.c_str()) != 0) {
            std::fprintf(stderr, "cannot enter %s\r\n", m_options.working_directory.c_str());
            _exit(127);
        }
        if (!m_options.standard_error_file.empty()) {
            const int file = open(m_options.standard_error_file.c_str(),
                                  O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (file < 0 || dup2(file, STDERR_FILENO) < 0) _exit(127);
        }
        if (!m_options.session_leader) RunAsShell(child, pid_pipe);
        child();
        _exit(127);
    }
    m_program_pid = m_pid;
    if (!m_options.session_leader) {
        close(pid_pipe[1]);
        ssize_t got;
        do
            got = read(pid_pipe[0], &m_program_pid, sizeof m_program_pid);
        while (got < 0 && errno == EINTR);
        close(pid_pipe[0]);
        if (got != sizeof m_program_pid)
            throw std::runtime_error("the shell of the terminal did not start the program");
    }
    m_pidfd = int(syscall(SYS_pidfd_open, m_pid, 0));
}

PtyProgram::~PtyProgram() {
    if (!m_exit_status && m_pid > 0) {
        // The program first, so that the shell still there reaps it: an orphan would linger.
        kill(m_program_pid, SIGKILL);
        if (m_program_pid != m_pid) Reap(true);
        kill(-m_pid, SIGKILL);
        kill(m_pid, SIGKILL);
        Reap(true);
    }
    if (m_master >= 0) close(m_master);
    if (m_pidfd >= 0) close(m_pidfd);
    vterm_free(m_vterm);
}

void PtyProgram::Reap(bool block) {
    if (m_exit_status) return;
    int status = 0;
    pid_t reaped;
    do {
        // Without blocking, waitpid returns 0 while the child runs, and m_exit_status stays empty.
        // A child ended by SIGKILL, signal 9, is stored as 137.
        reaped = waitpid(m_pid, &status, block ? 0 : WNOHANG);
    } while (reaped < 0 && errno == EINTR);
    if (reaped != m_pid) return;
    m_exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// One round of waiting: true means the caller should look at its condition and may call again,
// even if nothing changed.
bool PtyProgram::TakeOutput(Clock::time_point deadline) {
    if (m_exit_status && m_output_ended) return false;
    pollfd watched[2];
    nfds_t count = 0;
    // The master, while open, comes first and the pidfd, while watched, comes last; the checks
    // after poll() find them by these positions.
    if (!m_output_ended) watched[count++] = pollfd{m_master, POLLIN, 0};
    const bool watch_exit = !m_exit_status && m_pidfd >= 0;
    if (watch_exit) watched[count++] = pollfd{m_pidfd, POLLIN, 0};
    // After the exit the output may still be on its way: the kernel hands what the program
    // wrote to the master side a moment later, so wait for it until the terminal's end.
    int timeout_ms = MillisecondsUntil(deadline);
    if (!m_exit_status && m_pidfd < 0) timeout_ms = std::min(timeout_ms, ExitCheckIntervalMs);

    const int ready = poll(watched, count, timeout_ms);
    if (ready < 0 && errno != EINTR) return false;
    bool changed = false;
    // A hang-up counts too, because only the read that then fails marks the output as ended.
    if (!m_output_ended && watched[0].revents != 0) {
        char buffer[65536];
        const ssize_t got = read(m_master, buffer, sizeof buffer);
        if (got > 0) {
            m_output.append(buffer, size_t(got));
            vterm_input_write(m_vterm, buffer, size_t(got));
            FlushKeyboard();  // the terminal's answers to the program's queries
        } else if (got == 0 || errno != EINTR) {
            m_output_ended = true;  // EIO: no process holds the terminal any more
        }
        changed = true;
    }
    if (!m_exit_status && (m_pidfd < 0 || watched[count - 1].revents != 0)) {
        Reap(false);
        changed = changed || m_exit_status.has_value();
    }
    if (changed) return true;
    if (m_exit_status) return false;
    // Reached after an interrupted poll() or a short look without a pidfd, so time may be left.
    return Clock::now() < deadline;
}

void PtyProgram::FlushKeyboard() {
    char buffer[4096];
    // Reads until libvterm's buffer is empty, since it may hold more than one buffer's worth.
    for (size_t got; (got = vterm_output_read(m_vterm, buffer, sizeof buffer)) > 0;)
        SendBytes(std::string_view(buffer, got));
}

void PtyProgram::SendBytes(std::string_view bytes) {
    while (!bytes.empty() && !m_output_ended) {
        // A program that is busy writing does not read: take its output while waiting to write.
        pollfd watched{m_master, POLLOUT | POLLIN, 0};
        if (poll(&watched, 1, DefaultTimeoutMs) <= 0) {
            ADD_FAILURE() << "the program takes no input";
            return;
        }
        if (watched.revents & (POLLIN | POLLHUP | POLLERR)) {
            // The deadline of now makes this a look without waiting. On a hang-up it sets
            // m_output_ended, which ends the loop.
            TakeOutput(Clock::now());
            if (!(watched.revents & POLLOUT)) continue;
        }
        const ssize_t written = write(m_master, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return;
        }
        // write may take only part: after 4 of 10 bytes the next round offers the other 6.
        bytes.remove_prefix(size_t(written));
    }
}

void PtyProgram::SendKey(VTermKey key, VTermModifier modifiers) {
    vterm_keyboard_key(m_vterm, key, modifiers);
    FlushKeyboard();
}

void PtyProgram::SendFunctionKey(int number, VTermModifier modifiers) {
    SendKey(VTermKey(VTERM_KEY_FUNCTION(number)), modifiers);
}

void PtyProgram::SendCharacter(char32_t code_point, VTermModifier modifiers) {
    vterm_keyboard_unichar(m_vterm, uint32_t(code_point), modifiers);
    FlushKeyboard();
}

// Characters before a malformed or cut-off sequence have already been sent when the failure is
// reported.
void PtyProgram::SendText(std::string_view utf8) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
    std::span<const uint8_t> rest(bytes, utf8.size());
    while (!rest.empty()) {
        const platform::Utf8Step step = platform::DecodeUtf8(rest);
        if (step.status != platform::Utf8Step::Complete) {
            ADD_FAILURE() << "SendText takes UTF-8";
            return;
        }
        SendCharacter(step.code_point);
        rest = rest.subspan(step.used);
    }
}

void PtyProgram::Resize(int rows, int columns) {
    m_rows = rows;
    m_columns = columns;
    // The emulator changes size before the program is told, so its redraw lands on a screen of the
    // new size.
    vterm_set_size(m_vterm, rows, columns);
    winsize size{};
    size.ws_row = uint16_t(rows);
    size.ws_col = uint16_t(columns);
    ioctl(m_master, TIOCSWINSZ, &size);
}

// Rows are joined by newlines, so a text that wraps onto the next row is not found.
bool PtyProgram::WaitForText(std::string_view utf8, int timeout_ms) {
    return WaitUntil([&] { return ScreenText().find(utf8) != std::string::npos; }, timeout_ms);
}

bool PtyProgram::WaitUntil(const std::function<bool()>& condition, int timeout_ms) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        if (condition()) return true;
        // With a timeout of 0 this still takes in what has already arrived before giving up.
        if (!TakeOutput(deadline)) return condition();
    }
}

void PtyProgram::ReadOutputFor(int duration_ms) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(duration_ms);
    while (TakeOutput(deadline)) {
    }
}

std::optional<int> PtyProgram::WaitForExit(int timeout_ms) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!m_exit_status && TakeOutput(deadline)) {
    }
    if (!m_exit_status) return std::nullopt;
    // If a descendant keeps the terminal open, this runs to the same deadline and the exit code is
    // still returned.
    while (TakeOutput(deadline)) {  // the rest of the output, up to the terminal's end
    }
    return m_exit_status;
}

ScreenCell PtyProgram::CellAt(int row, int column) const {
    VTermScreenCell cell{};
    // A position outside the screen reads as a default blank cell, 7 on 0.
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns) return ScreenCell{};
    vterm_screen_get_cell(m_screen, VTermPos{row, column}, &cell);
    ScreenCell result;
    const uint32_t first = cell.chars[0];
    // 0 marks an empty cell and -1 the second column of a wide character; both become blanks, so
    // each column yields one character. Combining marks after the first code point are left out.
    result.code_point = first == 0 || first == uint32_t(-1) ? U' ' : char32_t(first);
    result.foreground = PaletteIndex(m_screen, cell.fg, 7, 16);
    result.background = PaletteIndex(m_screen, cell.bg, 0, 16);
    result.bold = cell.attrs.bold != 0;
    result.blink = cell.attrs.blink != 0;
    result.reverse = cell.attrs.reverse != 0;
    return result;
}

std::string PtyProgram::RowText(int row) const {
    std::string text;
    for (int column = 0; column < m_columns; ++column)
        platform::AppendUtf8(text, CellAt(row, column).code_point);
    return text;
}

std::string PtyProgram::TrimmedRow(int row) const { return TrimRight(RowText(row)); }

std::string PtyProgram::RowCp437(int row) const {
    std::string text;
    for (int column = 0; column < m_columns; ++column)
        text.push_back(
            char(platform::UnicodeToCp437(CellAt(row, column).code_point).value_or('?')));
    return text;
}

std::string PtyProgram::ScreenText() const {
    std::string text;
    for (int row = 0; row < m_rows; ++row) {
        if (row > 0) text.push_back('\n');
        text += TrimmedRow(row);
    }
    return text;
}

int PtyProgram::CursorRow() const {
    VTermPos position;
    // The cursor belongs to libvterm's state layer; the screen layer holds the cells.
    vterm_state_get_cursorpos(vterm_obtain_state(m_vterm), &position);
    return position.row;
}

int PtyProgram::CursorColumn() const {
    VTermPos position;
    vterm_state_get_cursorpos(vterm_obtain_state(m_vterm), &position);
    return position.col;
}

}  // namespace support
