// The key side of the console: the BIOS read, CRT's ReadKey with its held-back scan code, line
// input, and the keyboard behind them. Every wait shows the screen first.
#include "platform/keyboard/console_keyboard.h"

#include "platform/keyboard/keyboard.h"
#include "platform/screen/console_state.h"
#include "platform/screen/control_characters.h"

#include <utility>

namespace platform {

bool KeyPressed() {
    ConsoleState& console = TheConsole();
    RefreshScreen();
    return console.pending_scan != 0 || !console.put_back_keys.empty() ||
           console.keyboard->KeyPressed();
}

void PutBackKeys(std::span<const BiosKey> keys) {
    // Inserted as one block at the front: with C already put back, putting back A B gives A B C.
    std::deque<BiosKey>& put_back = TheConsole().put_back_keys;
    put_back.insert(put_back.begin(), keys.begin(), keys.end());
}

BiosKey ReadBiosKey() {
    ConsoleState& console = TheConsole();
    RefreshScreen();
    if (console.put_back_keys.empty()) return console.keyboard->WaitForKey();
    const BiosKey key = console.put_back_keys.front();
    console.put_back_keys.pop_front();
    return key;
}

uint8_t ReadKey() {
    ConsoleState& console = TheConsole();
    if (console.pending_scan != 0) return std::exchange(console.pending_scan, 0);
    const BiosKey key = ReadBiosKey();
    // The scan code waits for the next call: cursor Up gives 0, then 72.
    if (key.character == 0) console.pending_scan = key.scan;
    return key.character;
}

std::string ReadLine(size_t max_length) { return *ReadLineUnlessLeft(max_length, {}); }

std::optional<std::string> ReadLineUnlessLeft(size_t max_length,
                                              std::string_view leave_characters) {
    std::string line;
    for (;;) {
        const BiosKey key = ReadBiosKey();
        if (key.character == control::CarriageReturn) break;
        if (key.character != 0 &&
            leave_characters.find(char(key.character)) != std::string_view::npos)
            return std::nullopt;
        if (key.character == control::Backspace) {
            if (!line.empty()) {
                line.pop_back();
                ConsoleWrite("\b \b");
            }
        } else if (key.character >= ' ' && line.size() < max_length) {
            line.push_back(char(key.character));
            ConsoleWrite(std::string_view(&line.back(), 1));
        }
    }
    ConsoleWriteLn();
    return line;
}

int KeyboardDescriptor() {
    StartPendingTerminalConsole();
    return TheConsole().keyboard->Descriptor();
}

Keyboard& InstalledKeyboard() { return *TheConsole().keyboard; }

std::unique_ptr<Keyboard> UseKeyboard(std::unique_ptr<Keyboard> keyboard) {
    // Ownership of the replaced keyboard passes to the caller, who can put it back later.
    return std::exchange(TheConsole().keyboard, std::move(keyboard));
}

}  // namespace platform
