// The keyboard of a headless run: there is none, so no key is ever waiting and waiting for one
// ends the program (exit code 0) as a hang-up does.
#pragma once

#include "platform/keyboard/keyboard.h"

namespace platform {

class HeadlessKeyboard : public Keyboard {
public:
    bool KeyPressed() override { return false; }
    BiosKey WaitForKey() override;
    int Descriptor() const override { return -1; }
};

}  // namespace platform
