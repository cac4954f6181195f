// The console on the terminal of standard input and output. ncurses draws (its shell mode is the
// terminal as we found it, which SuspendConsole gives back to a child program or shell); the
// keys are read from standard input by our own decoder, never by curses, so that Escape, Alt and
// the PC scan codes are decided in one place. Only LC_CTYPE is taken from the environment (a
// UTF-8 one when it names none): the programs' number and date formats must not change with it.
#define _XOPEN_SOURCE_EXTENDED 1
#include "platform/screen/terminal_console.h"

#include "platform/keyboard/terminal_keyboard.h"
#include "platform/keyboard/terminfo_keys.h"
#include "platform/screen/console_state.h"
#include "platform/screen/curses_renderer.h"
#include "platform/screen/final_screen.h"
#include "platform/screen/resize_signal.h"
#include "platform/screen/terminal_console_state.h"
#include "platform/screen/terminal_mode.h"
#include "platform/start/clock.h"
#include "platform/start/machine.h"
#include "platform/start/standard_error.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <ncursesw/curses.h>
#include <unistd.h>

namespace platform {

namespace {

TerminalConsole& Terminal() { return *TheMachine().terminal; }

bool Running() { return Terminal().curses != nullptr; }

void UseUtf8Characters() {
    setlocale(LC_CTYPE, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) setlocale(LC_CTYPE, "C.UTF-8");
}

// tigetstr answers 0 for a capability the terminal lacks and -1 for a name it does not know.
bool CanAddressCursor() {
    const char* cursor_address = tigetstr(const_cast<char*>("cup"));
    return cursor_address != nullptr && cursor_address != reinterpret_cast<const char*>(-1);
}

// Until its first return from endwin, ncurses 6 counts the screen as not yet started and, for
// the programs that use only its low-level calls, writes its output at every cursor movement:
// a refresh would cost a write per changed row. An endwin at once, undone by the first
// refresh (which puts the program's mode back), makes every refresh one write.
void LeaveCursesFirstScreenState() { endwin(); }

}  // namespace

bool StartTerminalConsole() {
    if (Running()) return true;
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return false;
    UseUtf8Characters();
    TerminalConsole& terminal = Terminal();
    if (!terminal.raw_mode.Save(STDIN_FILENO)) return false;
    ResizeDescriptor();  // ours before curses starts, so curses leaves SIGWINCH to us
    terminal.curses = newterm(nullptr, stdout, stdin);
    if (!terminal.curses) {
        terminal.raw_mode.Restore();
        return false;
    }
    set_term(terminal.curses);
    if (!CanAddressCursor()) {
        // curses would "draw" a screen on a dumb terminal as one run-on line of text
        endwin();
        delscreen(terminal.curses);
        terminal.curses = nullptr;
        terminal.raw_mode.Restore();
        return false;
    }
    if (!terminal.raw_mode.Apply()) {
        endwin();
        delscreen(terminal.curses);
        terminal.curses = nullptr;
        return false;
    }
    def_prog_mode();  // curses' own idea of the program's mode: the raw mode just set
    leaveok(stdscr, FALSE);
    LeaveCursesFirstScreenState();
    // The keys are ours to read: curses would look for typed-ahead input (a poll) while drawing.
    typeahead(-1);

    ConsoleState& console = TheConsole();
    terminal.renderer = std::make_unique<CursesRenderer>();
    console.renderer = terminal.renderer.get();
    console.keyboard = std::make_unique<TerminalKeyboard>(STDIN_FILENO, TerminfoKeyDecoder());

    AddWaitHook(RefreshScreen);  // a pause shows what was written before it
    RefreshScreen();
    return true;
}

bool StartTerminalConsoleAtFirstWait(std::string_view program_name) {
    if (Running()) return true;
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return false;
    Terminal().start_pending = true;
    Terminal().program_name = program_name;
    AddWaitHook(RefreshScreen);  // the first pause or wait starts it
    return true;
}

void StartPendingTerminalConsole() {
    TerminalConsole& terminal = Terminal();
    if (!terminal.start_pending) return;
    terminal.start_pending = false;
    if (StartTerminalConsole()) return;
    WriteStandardErrorNow(UnusableTerminalNotice(terminal.program_name));
    WriteStandardErrorNow(terminal.program_name + ": the call goes on without the local screen");
}

std::string UnusableTerminalNotice(std::string_view program_name) {
    const char* term = std::getenv("TERM");
    const std::string which =
        term && *term ? "TERM=" + std::string(term) : std::string("TERM is not set");
    return std::string(program_name) + ": cannot show its screen on this terminal (" + which +
           "): set TERM to the terminal's type, such as xterm, linux or vt100";
}

void SuspendConsole() {
    TerminalConsole& terminal = Terminal();
    if (!Running() || terminal.suspended) return;
    RefreshScreen();
    endwin();  // back to the shell mode: the terminal as it was before the console started
    terminal.suspended = true;
    TheConsole().renderer = nullptr;  // a drawing now would take the terminal back
}

void ResumeConsole() {
    TerminalConsole& terminal = Terminal();
    if (!Running() || !terminal.suspended) return;
    reset_prog_mode();
    terminal.suspended = false;
    TheConsole().renderer = terminal.renderer.get();
    InvalidateScreen();
    RefreshScreen();
}

namespace {

void StopTerminalConsole() {
    TerminalConsole& terminal = Terminal();
    if (!Running()) return;
    if (!terminal.suspended) {
        RefreshScreen();
        endwin();
        // The alternate screen is gone with endwin: leave the last screen where a DOS program
        // left it, on the display above the prompt.
        const ConsoleState& console = TheConsole();
        const ScreenModel& last = console.final_screen ? *console.final_screen : console.screen;
        std::fputs(FinalScreenText(last, LINES, COLS).c_str(), stdout);
    }
    terminal.raw_mode.Restore();
    std::fflush(stdout);
    ConsoleState& console = TheConsole();
    console.renderer = nullptr;
    console.keyboard = std::make_unique<HeadlessKeyboard>();
    terminal.renderer.reset();
    delscreen(terminal.curses);
    terminal.curses = nullptr;
    terminal.suspended = false;
}

}  // namespace

void StopConsole() {
    StartPendingTerminalConsole();
    StopTerminalConsole();
}

void KeepFinalScreen() { TheConsole().final_screen = TheConsole().screen; }

}  // namespace platform
