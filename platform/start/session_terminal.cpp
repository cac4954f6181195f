#include "platform/start/session_terminal.h"

#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace platform {

bool LeadsStandardInputTerminalSession() {
    return isatty(STDIN_FILENO) && tcgetsid(STDIN_FILENO) == getpid();
}

bool IsStandardInputTerminal(int descriptor) {
    struct stat input {};
    struct stat other {};
    return isatty(STDIN_FILENO) && isatty(descriptor) && fstat(STDIN_FILENO, &input) == 0 &&
           fstat(descriptor, &other) == 0 && input.st_rdev == other.st_rdev;
}

}  // namespace platform
