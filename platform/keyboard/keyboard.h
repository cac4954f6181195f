// What the console asks of a keyboard, so the terminal's keys, the headless run without any and
// a test's scripted keys are one thing to the console's key calls.
#pragma once

#include "platform/keyboard/bios_key.h"

namespace platform {

class Keyboard {
public:
    virtual ~Keyboard() = default;
    virtual bool KeyPressed() = 0;       // never blocks
    virtual BiosKey WaitForKey() = 0;    // blocks until a key (or ends the program)
    virtual int Descriptor() const = 0;  // readable when a key may be waiting; -1 for none
};

}  // namespace platform
