// The keyboard of the terminal on a descriptor in raw mode: bytes are read as they come, without
// ever blocking outside the Clock's wait, and decoded into BIOS keys. An ESC with nothing after it
// within the escape wait is the Escape key, since a terminal sends a whole sequence at once. On a
// Linux virtual console the sequence is there at once; any other terminal may be read over a
// network (SSH, a terminal program on another machine), where the bytes of one arrow key can
// arrive tens of milliseconds apart: there the wait is 100 ms, as terminal programs wait.
#pragma once

#include "platform/keyboard/key_decoder.h"
#include "platform/keyboard/keyboard.h"
#include "platform/start/wait_record.h"

#include <deque>
#include <vector>

namespace platform {

class TerminalKeyboard : public Keyboard {
public:
    static constexpr int LocalConsoleEscapeWaitMs = 30;
    static constexpr int OtherTerminalEscapeWaitMs = 100;

    TerminalKeyboard(int descriptor, KeyDecoder decoder);

    bool KeyPressed() override;
    // Blocks in the Clock's wait on the terminal and the signal descriptor; a terminating
    // signal ends the program through the exit chain, a terminal that is gone ends it as a
    // hang-up does (exit code 0).
    BiosKey WaitForKey() override;
    int Descriptor() const override { return m_descriptor; }

private:
    static void StopForJobControl();
    void ReadWaitingBytes();
    void DecodeBytes(bool more_may_follow);
    bool WaitingForRestOfSequence() const { return m_keys.empty() && !m_bytes.empty(); }

    int m_descriptor;
    int m_escape_wait_ms;
    InputLook m_look;
    KeyDecoder m_decoder;
    std::vector<uint8_t> m_bytes;  // received, not yet decoded
    std::deque<BiosKey> m_keys;
};

}  // namespace platform
