/*
 * Wakes a waiting reader on SIGWINCH through a pipe kept in TheMachine: ResizeDescriptor makes it
 * once and then installs the handler, which writes to it, and TakeResizeSignals empties it.
 */
#include "platform/screen/resize_signal.h"
#include "platform/start/machine.h"

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

int (&Pipe())[2] { return TheMachine().resize_pipe; }

void OnResize(int) {
    const char byte = 'w';
    [[maybe_unused]] const ssize_t ignored = write(Pipe()[1], &byte, 1);  // a full pipe already wakes
}

}  // namespace

int ResizeDescriptor() {
    int (&pipe)[2] = Pipe();
    if (pipe[0] >= 0) return pipe[0];
    // After a failed pipe2 the read end stays -1, so the next call tries again.
    if (pipe2(pipe, O_NONBLOCK | O_CLOEXEC) != 0) return pipe[0] = -1;
    struct sigaction action {};
    action.sa_handler = OnResize;
    sigemptyset(&action.sa_mask);
    sigaction(SIGWINCH, &action, nullptr);
    return pipe[0];
}

bool TakeResizeSignals() {
    bool resized = false;
    char bytes[64];
    while (Pipe()[0] >= 0 && read(Pipe()[0], bytes, sizeof bytes) > 0) resized = true;
    return resized;
}

}  // namespace platform
