#include "child_process.h"

#include "platform/exit_chain.h"

#include <cstdio>

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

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
