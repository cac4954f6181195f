// The keyboard of a headless run: the keys a test scripted, in order. With none left there is
// no keyboard to wait for, so waiting for a key ends the program (exit code 0) as a hang-up does.
#pragma once

#include "platform/keyboard.h"

#include <deque>
#include <span>

namespace platform {

class HeadlessKeyboard : public Keyboard {
public:
    void Queue(std::span<const BiosKey> keys);

    bool KeyPressed() override;
    BiosKey WaitForKey() override;
    int Descriptor() const override { return -1; }

private:
    std::deque<BiosKey> m_script;
};

}  // namespace platform
