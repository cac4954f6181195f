// Every system call of a whole program, counted from outside it while a flag says so: the
// program runs in a child traced from its start (ptrace, following its threads and children),
// and each call it enters while `counting` is set is counted by its number. Nothing in the
// program is replaced or wrapped. The tracing runs in the thread that calls TraceProgram; the
// work that drives the program (a caller, a sysop) runs in other threads and sets the flag.
#pragma once

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

struct ProgramSystemCalls {
    std::map<long, long> by_number;  // system call number -> calls counted
    long total = 0;
    int exit_status = 0;  // as waitpid reports it for the program
};

// start_program runs in the child and must exec the program (or _exit). Answers once the
// program has ended.
inline ProgramSystemCalls TraceProgram(const std::function<void()>& start_program,
                                       const std::atomic<bool>& counting) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) std::exit(1);
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(1);
        raise(SIGSTOP);  // until the tracer is ready
        start_program();
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ptrace(PTRACE_SETOPTIONS, child, nullptr,
           PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL | PTRACE_O_TRACECLONE | PTRACE_O_TRACEFORK |
               PTRACE_O_TRACEVFORK | PTRACE_O_TRACEEXEC);
    ProgramSystemCalls counted;
    ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
    for (;;) {
        const pid_t stopped = waitpid(-1, &status, __WALL);
        if (stopped < 0) break;
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            if (stopped == child) counted.exit_status = status;
            continue;
        }
        if (!WIFSTOPPED(status)) continue;
        const int stop = WSTOPSIG(status);
        long pass_on = 0;  // a signal of the program's own is delivered to it
        if (stop == (SIGTRAP | 0x80)) {
            __ptrace_syscall_info info{};
            if (counting && ptrace(PTRACE_GET_SYSCALL_INFO, stopped, sizeof info, &info) > 0 &&
                info.op == PTRACE_SYSCALL_INFO_ENTRY) {
                ++counted.by_number[long(info.entry.nr)];
                ++counted.total;
            }
        } else if (stop == SIGTRAP || stop == SIGSTOP) {
            // A clone, fork or exec event, or a new thread's first stop.
        } else {
            pass_on = stop;
        }
        ptrace(PTRACE_SYSCALL, stopped, nullptr, reinterpret_cast<void*>(pass_on));
    }
    return counted;
}

}  // namespace bench
