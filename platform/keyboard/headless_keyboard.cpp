#include "platform/keyboard/headless_keyboard.h"

#include "platform/start/exit_chain.h"

namespace platform {

BiosKey HeadlessKeyboard::WaitForKey() { Halt(0); }

}  // namespace platform
