#include "platform/screen/terminal_mode.h"

#include <termios.h>
#include <unistd.h>

namespace platform {

struct RawTerminalMode::SavedMode {
    termios mode{};
};

RawTerminalMode::RawTerminalMode() : m_saved(std::make_unique<SavedMode>()) {}

RawTerminalMode::~RawTerminalMode() { Restore(); }

bool RawTerminalMode::Save(int descriptor) {
    // Ends a raw mode still applied, lest its settings be read as the ones to return to.
    Restore();
    if (tcgetattr(descriptor, &m_saved->mode) != 0) return false;
    m_descriptor = descriptor;
    return true;
}

bool RawTerminalMode::Apply() {
    if (m_descriptor < 0) return false;
    termios raw = m_saved->mode;
    raw.c_iflag &=
        ~tcflag_t(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
    raw.c_lflag &= ~tcflag_t(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    raw.c_cflag &= ~tcflag_t(CSIZE | PARENB);
    raw.c_cflag |= CS8;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    if (tcsetattr(m_descriptor, TCSANOW, &raw) != 0) return false;
    m_applied = true;
    return true;
}

void RawTerminalMode::Restore() {
    // After Save alone nothing is written, but Apply then needs a new Save.
    if (Active()) tcsetattr(m_descriptor, TCSANOW, &m_saved->mode);
    m_descriptor = -1;
    m_applied = false;
}

}  // namespace platform
