// The exit chain and the routing of terminating signals into it. A signal handler may do next
// to nothing safely, so it only records the signal and writes a byte to a self-pipe; the waits
// (which all block in poll() through the Clock) see the pipe become readable and halt there.
#include "platform/exit_chain.h"

#include "platform/file_beside.h"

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

std::vector<ExitProcedure> g_chain;
ExitProcedure g_terminal_restore = nullptr;
bool g_halting = false;
bool g_throw_on_halt = false;
bool g_runs_at_return_from_main = false;
int g_halt_exit_code = 0;
int g_halt_signal = 0;
std::string g_halt_message;

volatile sig_atomic_t g_signal_number = 0;
int g_signal_pipe[2] = {-1, -1};

void RecordSignal(int signal_number) {
    const int saved_errno = errno;
    if (g_signal_number == 0)
        g_signal_number = signal_number;
    const char wake = 1;
    [[maybe_unused]] const ssize_t written = write(g_signal_pipe[1], &wake, 1);
    errno = saved_errno;
}

void DrainSignalPipe() {
    if (g_signal_pipe[0] < 0)
        return;
    char buffer[64];
    while (read(g_signal_pipe[0], buffer, sizeof buffer) > 0) {
    }
}

// Procedures are taken off the chain before they run, so a Halt inside one of them carries on
// with the rest and none runs twice.
void RunChain() {
    g_halting = true;
    while (!g_chain.empty()) {
        const ExitProcedure procedure = g_chain.back();
        g_chain.pop_back();
        procedure();
    }
}

void RunChainAtReturnFromMain() {
    if (g_halting || g_throw_on_halt)
        return;
    RunChain();
    RemoveTemporaryFilesInProgress();
    RestoreTerminal();
}

// Registered once, when there is first something to run. atexit handlers run before the
// destructors of the static objects that were constructed before them, so what the chain and
// the terminal restore use is still there.
void RunAtReturnFromMain() {
    if (!g_runs_at_return_from_main) {
        std::atexit(RunChainAtReturnFromMain);
        g_runs_at_return_from_main = true;
    }
}

}  // namespace

void InstallExitProcedure(ExitProcedure procedure) {
    RunAtReturnFromMain();
    g_chain.push_back(procedure);
}

void SetTerminalRestore(ExitProcedure restore) {
    RunAtReturnFromMain();
    g_terminal_restore = restore;
}

void RestoreTerminal() {
    if (g_terminal_restore)
        g_terminal_restore();
}

void Halt(int exit_code) {
    if (!g_halting)
        g_halt_exit_code = exit_code;
    RunChain();
    RemoveTemporaryFilesInProgress();
    RestoreTerminal();
    if (g_throw_on_halt) {
        ResetExitChain();
        throw ProgramHalted{exit_code};
    }
    std::fflush(nullptr);
    // _exit, not exit: Halt may be reached from the exit chain that returning from main runs,
    // where calling exit again is undefined.
    _exit(exit_code);
}

void InstallSignalHandlers() {
    if (g_signal_pipe[0] < 0 && pipe2(g_signal_pipe, O_NONBLOCK | O_CLOEXEC) != 0) {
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
}

bool SignalPending() { return g_signal_number != 0 && !g_halting; }

int HaltExitCode() { return g_halt_exit_code; }

void NoteHaltMessage(std::string_view message) { g_halt_message = message; }

std::string_view HaltMessage() { return g_halt_message; }

std::string_view HaltSignalName() {
    switch (g_halt_signal) {
    case SIGHUP: return "SIGHUP";
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    default: return {};
    }
}

void HaltForSignal() {
    g_halt_signal = g_signal_number;
    Halt(g_signal_number == SIGINT ? 128 + SIGINT : 0);
}

int SignalDescriptor() { return g_halting ? -1 : g_signal_pipe[0]; }

void ThrowOnHalt(bool enabled) { g_throw_on_halt = enabled; }

void ResetExitChain() {
    g_chain.clear();
    g_terminal_restore = nullptr;
    g_halting = false;
    g_halt_exit_code = 0;
    g_halt_signal = 0;
    g_halt_message.clear();
    g_signal_number = 0;
    DrainSignalPipe();
}

}  // namespace platform
