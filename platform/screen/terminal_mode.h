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
    bool Enter(int descriptor) { return Save(descriptor) && Apply(); }
    // The two halves of Enter, for a caller that lets another library change the mode between
    // them (curses does at its start) and still wants the first mode back at the end.
    bool Save(int descriptor);
    bool Apply();
    // Back to the saved mode; does nothing when not in raw mode.
    void Restore();
    bool Active() const { return m_descriptor >= 0 && m_applied; }

private:
    struct SavedMode;
    std::unique_ptr<SavedMode> m_saved;
    int m_descriptor = -1;
    bool m_applied = false;
};

}  // namespace platform
