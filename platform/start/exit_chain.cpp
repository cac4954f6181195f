// The exit chain and the routing of terminating signals into it. A signal handler may do next
// to nothing safely, so it only records the signal and writes a byte to a self-pipe; the waits
// (which all block in poll() through the Clock) see the pipe become readable and halt there.
#include "platform/start/exit_chain.h"

#include "platform/dos/file_beside.h"
#include "platform/start/machine.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

ExitChainState& State() { return TheMachine().exit_chain; }

void RecordSignal(int signal_number) {
    const int saved_errno = errno;
    ExitChainState& state = State();
    if (state.signal_number == 0) state.signal_number = signal_number;
    const char wake = 1;
    [[maybe_unused]] const ssize_t written = write(state.signal_pipe[1], &wake, 1);
    errno = saved_errno;
}

void DrainSignalPipe() {
    const int read_end = State().signal_pipe[0];
    if (read_end < 0) return;
    char buffer[64];
    while (read(read_end, buffer, sizeof buffer) > 0) {
    }
}

// Procedures are taken off the chain before they run, so a Halt inside one of them carries on
// with the rest and none runs twice.
void RunChain() {
    ExitChainState& state = State();
    state.halting = true;
    while (!state.chain.empty()) {
        const ExitProcedure procedure = state.chain.back();
        state.chain.pop_back();
        procedure();
    }
}

void RunChainAtReturnFromMain() {
    if (State().halting || State().halt_ending) return;
    RunChain();
    RemoveTemporaryFilesInProgress();
    RestoreTerminal();
}

// Registered once per process, when there is first something to run. The machine it works on
// is never destroyed, so the chain and the terminal restore find every part they use however
// the process ends.
void RunAtReturnFromMain() {
    static bool registered = false;
    if (!registered) {
        std::atexit(RunChainAtReturnFromMain);
        registered = true;
    }
}

// A stop that does not end the process (a test's) leaves the next one clean: no procedure, no restore, no signal left over.
void ForgetChain() {
    ExitChainState& state = State();
    state.chain.clear();
    state.terminal_restore = nullptr;
    state.halting = false;
    state.halt_exit_code = 0;
    state.halt_signal = 0;
    state.halt_message.clear();
    state.signal_number = 0;
    DrainSignalPipe();
}

}  // namespace

void InstallExitProcedure(ExitProcedure procedure) {
    RunAtReturnFromMain();
    State().chain.push_back(procedure);
}

void SetTerminalRestore(ExitProcedure restore) {
    RunAtReturnFromMain();
    State().terminal_restore = restore;
}

void RestoreTerminal() {
    if (State().terminal_restore) State().terminal_restore();
}

void Halt(int exit_code) {
    if (!State().halting) State().halt_exit_code = exit_code;
    RunChain();
    RemoveTemporaryFilesInProgress();
    RestoreTerminal();
    if (const HaltEnding ending = State().halt_ending) {
        ForgetChain();
        ending(exit_code);
    }
    std::fflush(nullptr);
    // _exit, not exit: Halt may be reached from the exit chain that returning from main runs,
    // where calling exit again is undefined.
    _exit(exit_code);
}

void InstallSignalHandlers() {
    ExitChainState& state = State();
    if (state.signal_pipe[0] < 0 && pipe2(state.signal_pipe, O_NONBLOCK | O_CLOEXEC) != 0) {
        std::perror("signal pipe");
        std::exit(1);
    }
    struct sigaction action {};
    action.sa_handler = RecordSignal;
    sigemptyset(&action.sa_mask);
    // Restarting keeps the plain reads and writes elsewhere in the program from failing with
    // EINTR; poll() and the sleeps return early all the same, and the pipe wakes them.
    action.sa_flags = SA_RESTART;
    for (const int signal_number : {SIGTERM, SIGHUP, SIGINT})
        sigaction(signal_number, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    // A write past the file-size limit then fails with EFBIG like one to a full disk, and the
    // stop on I/O errors removes the temporary file it was writing, which the signal's default
    // end would leave behind.
    std::signal(SIGXFSZ, SIG_IGN);
}

bool SignalPending() { return State().signal_number != 0 && !State().halting; }

bool Halting() { return State().halting; }

int HaltExitCode() { return State().halt_exit_code; }

void NoteHaltMessage(std::string_view message) { State().halt_message = message; }

std::string_view HaltMessage() { return State().halt_message; }

std::string_view HaltSignalName() {
    switch (State().halt_signal) {
        case SIGHUP:
            return "SIGHUP";
        case SIGTERM:
            return "SIGTERM";
        case SIGINT:
            return "SIGINT";
        default:
            return {};
    }
}

void HaltForSignal() {
    ExitChainState& state = State();
    state.halt_signal = state.signal_number;
    Halt(state.signal_number == SIGINT ? 128 + SIGINT : 0);
}

int SignalDescriptor() { return State().halting ? -1 : State().signal_pipe[0]; }

void UseHaltEnding(HaltEnding ending) { State().halt_ending = ending; }

}  // namespace platform
