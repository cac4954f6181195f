// The console on the terminal of standard input and output, from its start to its end: raw
// mode, the renderer and the keyboard decoder while it runs; the terminal given back to a child
// program or the shell and taken again; the last screen left on the terminal at the end.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The console on the terminal of standard input and output: raw mode, the renderer and the
// keyboard decoder. False (and nothing changed) when standard input or output is not a terminal,
// or when it is one that cannot show the screen: TERM unset or unknown to terminfo, or a type
// without cursor addressing such as "dumb".
bool StartTerminalConsole();
// StartTerminalConsole put off until the first refresh (a wait, a pause, a key check), so that
// a door that learns from its drop file that the terminal is its caller's link can still keep
// its hands off it. False (nothing pending) when standard input or output is not a terminal.
// When the terminal then cannot show the screen, the program's name and the notice below go to
// standard error and the program goes on headless: a remote caller is still served.
bool StartTerminalConsoleAtFirstWait(std::string_view program_name);
// Why the terminal cannot show the screen, for standard error: "morvek: cannot show its screen
// on this terminal (TERM=dumb): set TERM to the terminal's type, such as xterm, linux or vt100".
std::string UnusableTerminalNotice(std::string_view program_name);
// Give the terminal back in its normal mode (before a child program or the sysop's shell) and
// take it again afterwards, redrawing the whole screen.
void SuspendConsole();
void ResumeConsole();
// Restore the terminal for good; the exit chain's last step. Safe to call more than once. A
// start still pending happens first, so the program's last screen is shown.
void StopConsole();
// The screen as it is now is the one left on the terminal when the console stops, whatever is
// drawn after it: a program that clears its screen on the way out (a DOS program switches the
// text mode back, and that clears it) still leaves its last words readable.
void KeepFinalScreen();

}  // namespace platform
