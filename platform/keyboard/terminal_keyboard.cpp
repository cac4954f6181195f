#include "platform/keyboard/terminal_keyboard.h"

#include "platform/screen/console.h"
#include "platform/screen/resize_signal.h"
#include "platform/screen/terminal_console.h"
#include "platform/start/clock.h"
#include "platform/start/exit_chain.h"

#include <cerrno>
#include <csignal>
#include <linux/kd.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace platform {

namespace {

// Only a virtual console answers the keyboard-type request; a pseudo-terminal or a serial
// terminal does not.
bool IsLinuxVirtualConsole(int descriptor) {
    char keyboard_type = 0;
    return ioctl(descriptor, KDGKBTYPE, &keyboard_type) == 0;
}

}  // namespace

TerminalKeyboard::TerminalKeyboard(int descriptor, KeyDecoder decoder)
    : m_descriptor(descriptor),
      m_escape_wait_ms(IsLinuxVirtualConsole(descriptor) ? LocalConsoleEscapeWaitMs
                                                         : OtherTerminalEscapeWaitMs),
      m_look(descriptor),
      m_decoder(std::move(decoder)) {}

bool TerminalKeyboard::KeyPressed() {
    ReadWaitingBytes();
    DecodeBytes(true);
    if (WaitingForRestOfSequence()) {
        const int descriptors[] = {m_descriptor};
        if (TheClock().WaitReadable(descriptors, m_escape_wait_ms) == 0) ReadWaitingBytes();
        DecodeBytes(true);
        DecodeBytes(false);
    }
    return !m_keys.empty();
}

BiosKey TerminalKeyboard::WaitForKey() {
    for (;;) {
        ReadWaitingBytes();
        DecodeBytes(true);
        if (!m_keys.empty()) break;
        // A resize wakes the wait too, and the next wait's hooks redraw the whole screen: a
        // terminal made smaller and larger again has lost what it cut off.
        const int descriptors[] = {m_descriptor, SignalDescriptor(), ResizeDescriptor()};
        const int timeout_ms = m_bytes.empty() ? -1 : m_escape_wait_ms;
        const int readable = TheClock().WaitReadable(descriptors, timeout_ms);
        if (SignalPending()) HaltForSignal();
        if (TakeResizeSignals()) InvalidateScreen();
        if (TakeStopRequest()) StopForJobControl();
        if (readable < 0 && timeout_ms >= 0) DecodeBytes(false);
        if (!m_keys.empty()) break;
    }
    const BiosKey key = m_keys.front();
    m_keys.pop_front();
    return key;
}

// The terminal as the shell had it while the program is stopped, the screen drawn afresh when
// it goes on.
void TerminalKeyboard::StopForJobControl() {
    SuspendConsole();
    raise(SIGSTOP);
    ResumeConsole();
}

// A read only where the latest wait (or a look) saw bytes: the terminal stays blocking.
void TerminalKeyboard::ReadWaitingBytes() {
    while (m_look.MayHaveInput()) {
        uint8_t buffer[4096];
        const ssize_t count = read(m_descriptor, buffer, sizeof buffer);
        if (count > 0) {
            m_look.Took(size_t(count), sizeof buffer);
            m_bytes.insert(m_bytes.end(), buffer, buffer + count);
            continue;
        }
        if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
        Halt(0);  // end of file or an error: the terminal is gone
    }
}

void TerminalKeyboard::DecodeBytes(bool more_may_follow) {
    while (!m_bytes.empty()) {
        const DecodedKey decoded = m_decoder.DecodeKey(m_bytes, more_may_follow);
        if (decoded.status == DecodedKey::NeedMore) return;
        if (decoded.status == DecodedKey::Key) m_keys.push_back(decoded.key);
        // The used bytes go even when they gave no key.
        m_bytes.erase(m_bytes.begin(), m_bytes.begin() + ptrdiff_t(decoded.used));
    }
}

}  // namespace platform
