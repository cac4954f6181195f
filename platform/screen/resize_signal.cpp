#include "platform/screen/resize_signal.h"
#include "platform/start/machine.h"

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

int (&Pipe())[2] { return TheMachine().resize_pipe; }

void WakeTheWait() {
    const char byte = 'w';
    [[maybe_unused]] const ssize_t ignored =
        write(Pipe()[1], &byte, 1);  // a full pipe already wakes
}

void OnResize(int) {
    TheMachine().resize_count = TheMachine().resize_count + 1;
    WakeTheWait();
}

void OnStop(int) {
    TheMachine().stop_requested = 1;
    WakeTheWait();
}

void Catch(int signal_number, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal_number, &action, nullptr);
}

}  // namespace

int ResizeDescriptor() {
    int(&pipe)[2] = Pipe();
    if (pipe[0] >= 0) return pipe[0];
    if (pipe2(pipe, O_NONBLOCK | O_CLOEXEC) != 0) return pipe[0] = -1;
    Catch(SIGWINCH, OnResize);
    Catch(SIGTSTP, OnStop);
    return pipe[0];
}

bool TakeResizeSignals() {
    bool resized = false;
    char bytes[64];
    while (Pipe()[0] >= 0 && read(Pipe()[0], bytes, sizeof bytes) > 0)
        resized = true;
    return resized;
}

int ResizeCount() { return TheMachine().resize_count; }

bool TakeStopRequest() {
    if (!TheMachine().stop_requested) return false;
    TheMachine().stop_requested = 0;
    return true;
}

}  // namespace platform
