// The end of a program. Every way out (a normal end, a stop with an exit code, the stop on an
// I/O error, SIGTERM, SIGHUP, SIGINT) goes through Halt: the exit procedures installed by the
// program run exactly once, most recent first (each one chains to the one installed before it,
// as DOS programs chained ExitProc), then the terminal is restored and the process exits.
// Signals are turned into a Halt at the next wait, never inside the signal handler.
#pragma once

namespace platform {

using ExitProcedure = void (*)();

void InstallExitProcedure(ExitProcedure procedure);

[[noreturn]] void Halt(int exit_code);

// True once a terminating signal has arrived; every wait checks it and calls HaltForSignal.
bool SignalPending();
// Halt with the signal's exit code: 0 for SIGTERM and SIGHUP (a hang-up is carrier loss, the
// orderly end of a call), 128 + the signal number for SIGINT.
[[noreturn]] void HaltForSignal();
// A descriptor that becomes readable when a signal arrives, for poll() sets.
int SignalDescriptor();

// In-process tests: Halt runs the exit chain as usual, then throws ProgramHalted instead of
// ending the process, so a test can check a stop and its exit code.
struct ProgramHalted {
    int exit_code;
};
void ThrowOnHalt(bool enabled);

}  // namespace platform
