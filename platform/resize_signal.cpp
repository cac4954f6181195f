/*
 * Turns SIGWINCH into pipe bytes: the first successful ResizeDescriptor call makes the pipe and
 * then installs the handler, and TakeResizeSignals drains it, folding several signals into one
 * true.
 */
#include "platform/resize_signal.h"

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

int g_pipe[2] = {-1, -1};

void OnResize(int) {
    const char byte = 'w';
    [[maybe_unused]] const ssize_t ignored = write(g_pipe[1], &byte, 1);  // a full pipe already wakes
}

}  // namespace

int ResizeDescriptor() {
    if (g_pipe[0] >= 0) return g_pipe[0];
    // Non-blocking, so neither the handler's write nor the draining read can hang.
    if (pipe2(g_pipe, O_NONBLOCK | O_CLOEXEC) != 0) return g_pipe[0] = -1;
    struct sigaction action {};
    action.sa_handler = OnResize;
    sigemptyset(&action.sa_mask);
    sigaction(SIGWINCH, &action, nullptr);
    return g_pipe[0];
}

bool TakeResizeSignals() {
    bool resized = false;
    char bytes[64];
    while (g_pipe[0] >= 0 && read(g_pipe[0], bytes, sizeof bytes) > 0) resized = true;
    return resized;
}

}  // namespace platform
