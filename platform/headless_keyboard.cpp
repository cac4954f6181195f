/*
 * Waiting for a key halts the program with exit code 0.
 */
#include "platform/headless_keyboard.h"

#include "platform/exit_chain.h"

namespace platform {

BiosKey HeadlessKeyboard::WaitForKey() {
    Halt(0);
}

}  // namespace platform
