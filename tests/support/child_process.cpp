#include "child_process.h"

#include "halt_throws.h"
#include "platform/start/exit_chain.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <csignal>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The system call a process is blocked in, from /proc/PID/syscall ("72 0x3 0x26 ...": the
// number, then the arguments; "running" while it runs): fcntl with a waiting lock command, the
// classic one or the open file description one. /proc/locks cannot tell: it shows open file
// description locks with the process id -1.
bool ListedAsWaiting(pid_t pid) {
    std::ifstream call("/proc/" + std::to_string(pid) + "/syscall");
    long number = -1;
    std::string descriptor, command;
    if (!(call >> number >> descriptor >> command) || number != SYS_fcntl) return false;
    const long cmd = std::stol(command, nullptr, 16);
    return cmd == F_SETLKW || cmd == F_OFD_SETLKW;
}

}  // namespace

// A halt inside body becomes the child's exit code. The child leaves through _exit, so it never
// returns into the test runner it was copied from.
pid_t StartChild(const std::function<void()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            body();
        } catch (const ProgramHalted& halted) {
            std::fflush(nullptr);
            _exit(halted.exit_code);
        }
        _exit(0);
    }
    return child;
}

int WaitForChild(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Death by signal maps to 128 plus its number, so SIGKILL gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string ReadUntilEnd(int descriptor) {
    std::string text;
    char buffer[4096];
    ssize_t got;
    while ((got = read(descriptor, buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR))
        if (got > 0) text.append(buffer, size_t(got));
    return text;
}

bool WaitUntilBlockedOnLock(pid_t child) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!ListedAsWaiting(child)) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        // With no descriptors, poll is simply a 10 ms sleep between looks.
        poll(nullptr, 0, 10);
    }
    return true;
}

bool KillAtNthWrite(const std::string& directory, int nth, const std::function<void()>& body) {
    const int watch = inotify_init1(IN_CLOEXEC);
    // The watch is set before the child starts, so its first writes are not missed.
    inotify_add_watch(watch, directory.c_str(), IN_MODIFY);
    const pid_t child = StartChild(body);
    // A pidfd turns readable when its process ends, so one poll can wait for both a write and the
    // exit.
    const int ended = int(syscall(SYS_pidfd_open, child, 0));
    int writes = 0;
    bool killed = false;
    while (!killed) {
        pollfd waits[2] = {{watch, POLLIN, 0}, {ended, POLLIN, 0}};
        // Pending writes are handled first, even if the child has already ended.
        if (poll(waits, 2, 10000) <= 0 || !(waits[0].revents & POLLIN))
            break;  // ended, or nothing for ten seconds
        alignas(inotify_event) char buffer[4096];
        const ssize_t got = read(watch, buffer, sizeof buffer);
        for (char* at = buffer; at < buffer + std::max<ssize_t>(got, 0);) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            writes += (event->mask & IN_MODIFY) ? 1 : 0;
            // Events vary in size: each is followed by len bytes of file name.
            at += sizeof(inotify_event) + event->len;
        }
        if (writes >= nth) {
            kill(child, SIGKILL);
            killed = true;
        }
    }
    WaitForChild(child);
    close(ended);
    close(watch);
    return killed;
}
