// The system calls of a piece of work, counted from outside it: the work runs in a child
// process whose main thread this process traces (ptrace), and the input/output calls it makes
// (reads, writes and sends, polls, ioctls, which tcdrain is) are counted between its
// StartCounting() and StopCounting(). Threads the work starts are not traced, so a reader
// thread standing in for the caller is not counted. Nothing in the program under measure is
// replaced or wrapped.
#pragma once

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace bench {

struct SystemCalls {
    long calls = 0;   // every input/output call
    long writes = 0;  // the writes and sends among them
};

// In the work: a span of counting starts or ends here (each start begins a new span).
inline void StartCounting() { raise(SIGUSR1); }
inline void StopCounting() { raise(SIGUSR2); }

namespace detail {

inline bool IsWrite(long number) {
    return number == SYS_write || number == SYS_writev || number == SYS_sendto ||
           number == SYS_sendmsg;
}

inline bool IsInputOutput(long number) {
    return IsWrite(number) || number == SYS_read || number == SYS_readv || number == SYS_recvfrom ||
           number == SYS_ppoll || number == SYS_ioctl
#ifdef SYS_poll
           || number == SYS_poll
#endif
        ;
}

}  // namespace detail

// Runs the work in a traced child and answers the counts of its spans, in order. The work
// writes what it wants to report to the descriptor it is given; that arrives in `report`.
inline std::vector<SystemCalls> CountSystemCalls(
    const std::function<void(int report_descriptor)>& work, std::string& report) {
    int report_pipe[2];
    if (pipe(report_pipe) != 0) std::exit(1);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) std::exit(1);
    if (child == 0) {
        close(report_pipe[0]);
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(1);
        raise(SIGSTOP);  // until the tracer is ready
        work(report_pipe[1]);
        close(report_pipe[1]);
        _exit(0);
    }
    close(report_pipe[1]);
    int status = 0;
    waitpid(child, &status, 0);
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    std::vector<SystemCalls> spans;
    bool counting = false;
    long pass_on = 0;  // a signal of the work's own is delivered to it
    for (;;) {
        ptrace(PTRACE_SYSCALL, child, nullptr, reinterpret_cast<void*>(pass_on));
        pass_on = 0;
        if (waitpid(child, &status, 0) < 0 || !WIFSTOPPED(status)) break;
        const int stop = WSTOPSIG(status);
        if (stop == (SIGTRAP | 0x80)) {
            __ptrace_syscall_info info{};
            if (!counting || ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info) <= 0 ||
                info.op != PTRACE_SYSCALL_INFO_ENTRY)
                continue;
            const long number = long(info.entry.nr);
            if (detail::IsInputOutput(number)) ++spans.back().calls;
            if (detail::IsWrite(number)) ++spans.back().writes;
        } else if (stop == SIGUSR1) {
            spans.emplace_back();
            counting = true;
        } else if (stop == SIGUSR2) {
            counting = false;
        } else {
            pass_on = stop;
        }
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the measured work failed (status %d)\n", status);
        std::exit(1);
    }
    report.clear();
    char chunk[256];
    for (ssize_t got; (got = read(report_pipe[0], chunk, sizeof chunk)) > 0;)
        report.append(chunk, size_t(got));
    close(report_pipe[0]);
    return spans;
}

}  // namespace bench
