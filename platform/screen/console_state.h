// The one console of the process, shared by the files that implement console.h: the screen
// model, the keyboard behind it (the terminal's, or none when headless), the speaker and the
// renderer (none when headless). A process starts headless with a 25-row screen until a
// console is started.
#pragma once

#include "platform/keyboard/headless_keyboard.h"
#include "platform/keyboard/keyboard.h"
#include "platform/screen/console.h"
#include "platform/screen/screen_model.h"
#include "platform/screen/speaker.h"

#include <deque>
#include <memory>
#include <optional>

namespace platform {

class CursesRenderer;

struct ConsoleState {
    ScreenModel screen{25};
    std::optional<ScreenModel>
        final_screen;  // KeepFinalScreen's copy, left on the terminal at the end
    std::unique_ptr<Keyboard> keyboard = std::make_unique<HeadlessKeyboard>();
    CursesRenderer* renderer = nullptr;  // owned by the terminal console
    uint8_t pending_scan = 0;            // ReadKey's second code of an extended key
    int bells_to_ring = 0;               // the terminal bell's, rung at the next drawing
    std::unique_ptr<Speaker> speaker = std::make_unique<TerminalBell>();
    std::deque<BiosKey> put_back_keys;  // read before the keyboard's next key
};

ConsoleState& TheConsole();

// The terminal console whose start StartTerminalConsoleAtFirstWait put off, started now; does
// nothing when none is pending.
void StartPendingTerminalConsole();

}  // namespace platform
