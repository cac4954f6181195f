#include "child_process.h"

#include "platform/exit_chain.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A waiter's row in /proc/locks: "3: -> POSIX  ADVISORY  WRITE 4242 08:01:917 0 EOF", the
// arrow after the number and the process id fifth after it.
bool ListedAsWaiting(pid_t pid) {
    std::ifstream locks("/proc/locks");
    for (std::string row; std::getline(locks, row);) {
        std::istringstream fields(row);
        std::string number, arrow, kind, advice, mode;
        pid_t holder = 0;
        if (fields >> number >> arrow >> kind >> advice >> mode >> holder && arrow == "->" && holder == pid)
            return true;
    }
    return false;
}

}  // namespace

pid_t StartChild(const std::function<void()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            body();
        } catch (const platform::ProgramHalted& halted) {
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
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string ReadUntilEnd(int descriptor) {
    std::string text;
    char buffer[4096];
    ssize_t got;
    while ((got = read(descriptor, buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR))
        if (got > 0)
            text.append(buffer, size_t(got));
    return text;
}

bool WaitUntilBlockedOnLock(pid_t child) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!ListedAsWaiting(child)) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        poll(nullptr, 0, 10);
    }
    return true;
}
