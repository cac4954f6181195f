// Keys for an in-process test to type at a headless console: queued in order, taken by
// KeyPressed / ReadBiosKey / ReadKey. With none left the run has no keyboard again, and waiting
// for a key ends the program as it does headless. The script is a keyboard put in place of the
// headless one; it goes when the console next starts (StartHeadlessConsole), and keys queued
// while a terminal console runs are dropped, as that console reads the terminal.
#pragma once

#include "platform/keyboard/headless_keyboard.h"
#include "platform/screen/console.h"

#include <deque>
#include <span>
#include <string_view>

class ScriptedKeyboard : public platform::HeadlessKeyboard {
public:
    void Queue(std::span<const platform::BiosKey> keys) {
        m_script.insert(m_script.end(), keys.begin(), keys.end());
    }

    bool KeyPressed() override { return !m_script.empty(); }
    platform::BiosKey WaitForKey() override;

private:
    std::deque<platform::BiosKey> m_script;
};

void QueueKeys(std::span<const platform::BiosKey> keys);
// Each byte as a typed key: its character with the scan code a PC keyboard (US layout) gives it:
// Enter is 13 with scan 0x1C, Escape 27 with 0x01, Backspace 8 with 0x0E, Tab 9 with 0x0F,
// letters, digits and punctuation their key's code (shifted or not), Ctrl+letter (1-26) the
// letter's key. LF is 10 with 0x1C (Ctrl+Enter), not Enter. Bytes 0x80 and up have scan 0.
void QueueText(std::string_view typed);
