// Raw mode for a terminal: no echo, no line editing, no signals or flow control from keys,
// CR kept as CR, reads returning each byte as it comes. The mode the terminal had is restored
// by Restore or at destruction.
#pragma once

#include <memory>

namespace platform {

class RawTerminalMode {
public:
    RawTerminalMode();
    ~RawTerminalMode();
    RawTerminalMode(const RawTerminalMode&) = delete;
    RawTerminalMode& operator=(const RawTerminalMode&) = delete;

    // False (and nothing changed) when the descriptor is no terminal.
    bool Enter(int descriptor);
    // Back to the saved mode; does nothing when not in raw mode.
    void Restore();
    bool Active() const { return m_descriptor >= 0; }

private:
    struct SavedMode;
    std::unique_ptr<SavedMode> m_saved;
    int m_descriptor = -1;
};

}  // namespace platform
