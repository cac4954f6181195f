// The end of a program. Every way out (a normal end, a stop with an exit code, the stop on an
// I/O error, SIGTERM, SIGHUP, SIGINT) goes through Halt: the exit procedures installed by the
// program run exactly once, most recent first (each one chains to the one installed before it,
// as DOS programs chained ExitProc), then the temporary files of writes still in progress are
// removed, the terminal is restored and the process exits.
// Signals are turned into a Halt at the next wait, never inside the signal handler.
#pragma once

#include <string_view>

namespace platform {

using ExitProcedure = void (*)();

void InstallExitProcedure(ExitProcedure procedure);

// Halt runs each exit procedure once even when one of them halts again: that inner Halt goes on
// with the procedures still waiting and ends the process with its own exit code.
[[noreturn]] void Halt(int exit_code);

// For exit procedures that record how a run ended: the exit code of the Halt under way (0 when
// main returns), and the name of the terminating signal that started it ("SIGHUP", "SIGTERM",
// "SIGINT"; empty for none).
int HaltExitCode();
std::string_view HaltSignalName();
// The message of a stop that gave one (the stop on I/O errors notes its report), else empty.
void NoteHaltMessage(std::string_view message);
std::string_view HaltMessage();

// The last step of every Halt and the first step of the stop on I/O errors: the console's
// StopConsole once a program has started its console. Kept as a registered procedure so that
// the exit chain does not depend on which console (terminal or headless) is running.
void SetTerminalRestore(ExitProcedure restore);
void RestoreTerminal();

// SIGTERM, SIGHUP and SIGINT set a flag and wake SignalDescriptor(); SIGPIPE is ignored, so a
// write to a caller who has gone returns an error (a hang-up) instead of killing the process.
void InstallSignalHandlers();

// Returning from main (or calling exit) runs the exit chain and the terminal restore too, once
// an exit procedure or the restore has been installed; Halt is still the way to set the code.

// True once a terminating signal has arrived; every wait checks it and calls HaltForSignal.
// False again once the program is halting: the signal asked for the end that is under way.
bool SignalPending();
// True while a Halt runs the exit chain.
bool Halting();
// Halt with the signal's exit code: 0 for SIGTERM and SIGHUP (a hang-up is carrier loss, the
// orderly end of a call), 128 + the signal number for SIGINT.
[[noreturn]] void HaltForSignal();
// A descriptor that becomes readable when a signal arrives, for poll() sets; -1 before
// InstallSignalHandlers and while halting.
int SignalDescriptor();

// What a Halt does last, after the chain, the temporary files and the terminal restore: by
// default the process exits with the code. An ending put in its place (a test that stops in
// process unwinds back to itself) must not return; the machine forgets its chain before it runs,
// so the next stop starts clean, and a process with such an ending runs no chain when main
// returns. Null puts the exit back.
using HaltEnding = void (*)(int exit_code);
void UseHaltEnding(HaltEnding ending);

}  // namespace platform
