// The key side of the console: the BIOS read, CRT's ReadKey with its held-back scan code, line
// input, and the headless key script. Every wait shows the screen first.
#include "platform/console.h"

#include "platform/console_state.h"
#include "platform/control_characters.h"
#include "platform/pc_keys.h"

#include <utility>

#include <vector>

namespace platform {

namespace {


}  // namespace

// A scan code held back by ReadKey counts as a waiting key, so a loop that tests this before each
// ReadKey also collects the second half of an extended key.
bool KeyPressed() {
    ConsoleState& console = TheConsole();
    RefreshScreen();
    return console.pending_scan != 0 || console.keyboard->KeyPressed();
}

// The refresh can carry out a pending terminal start, so the keyboard is looked up only after it.
// A scan code held for ReadKey is not consumed here.
BiosKey ReadBiosKey() {
    RefreshScreen();
    return TheConsole().keyboard->WaitForKey();
}

uint8_t ReadKey() {
    ConsoleState& console = TheConsole();
    // Hands out the held scan code and clears it in one step. A key of character 0 and scan 72
    // gives 0 on one call and 72 on the next.
    if (console.pending_scan != 0) return std::exchange(console.pending_scan, 0);
    const BiosKey key = ReadBiosKey();
    if (key.character == 0) console.pending_scan = key.scan;
    return key.character;
}

std::string ReadLine(size_t max_length) {
    // With no leave characters the entry can only end by Enter, so the optional holds a value.
    return *ReadLineUnlessLeft(max_length, {});
}

std::optional<std::string> ReadLineUnlessLeft(size_t max_length, std::string_view leave_characters) {
    std::string line;
    for (;;) {
        const BiosKey key = ReadBiosKey();
        if (key.character == control::CarriageReturn) break;
        // Extended keys carry character 0 and are kept out of the search. Enter was tested above,
        // so it ends the line even if listed here.
        if (key.character != 0 && leave_characters.find(char(key.character)) != std::string_view::npos)
            return std::nullopt;
        if (key.character == control::Backspace) {
            if (!line.empty()) {
                line.pop_back();
                // Steps back, blanks the cell and steps back again. On an empty line nothing is
                // sent, which keeps a prompt before it intact.
                ConsoleWrite("\b \b");
            }
        } else if (key.character >= ' ' && line.size() < max_length) {
            // A full line drops further characters without echo, while Backspace and Enter still
            // work.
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

void StartHeadlessConsole(int rows) {
    StopConsole();
    ConsoleState& console = TheConsole();
    console.screen = ScreenModel(rows);
    console.final_screen.reset();
    auto script = std::make_unique<HeadlessKeyboard>();
    // The keyboard pointer owns the script; this plain pointer is taken before the move and is
    // valid only while that keyboard stays in place.
    console.key_script = script.get();
    console.keyboard = std::move(script);
    console.pending_scan = 0;
    console.last_tone = Tone{};
    console.tone_count = 0;
}

// Without a key script the keys are dropped.
void QueueKeys(std::span<const BiosKey> keys) {
    ConsoleState& console = TheConsole();
    if (console.key_script) console.key_script->Queue(keys);
}

void QueueText(std::string_view typed) {
    std::vector<BiosKey> keys;
    for (const char character : typed) keys.push_back(TypedKey(uint8_t(character)));
    QueueKeys(keys);
}

}  // namespace platform
