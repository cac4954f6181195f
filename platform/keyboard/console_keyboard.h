// The console's keys in the terms of the PC: the BIOS keyboard call, CRT's ReadKey and line
// input, over whichever keyboard the console has (the terminal's, or none when headless).
#pragma once

#include "platform/keyboard/bios_key.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

class Keyboard;

// True when a key is waiting at the local keyboard (or ReadKey holds an extended key's scan
// code); never blocks.
bool KeyPressed();
// Keys a watch read ahead to find its own (the sysop's hot keys) and leaves for the program:
// the next key reads take them first, in order, before any key typed after them.
void PutBackKeys(std::span<const BiosKey> keys);
// INT 16h AH=00h: waits for the next key. Headless, the program has no keyboard and the wait
// ends the program through the exit chain.
BiosKey ReadBiosKey();
// The CRT ReadKey: a character; an extended key arrives as 0 and its scan code on the next call.
uint8_t ReadKey();
// Line input with echo and Backspace, ended by Enter (not part of the result), up to max_length.
std::string ReadLine(size_t max_length = 255);
// The keys with which the sysop leaves a question or a wait at the local console: Esc, Ctrl-C.
constexpr std::string_view LeaveKeys = "\x1B\x03";
// The same, except that a key whose character is one of leave_characters (LeaveKeys) ends the
// entry at once with nothing, the sysop having chosen to leave; nothing more is echoed.
std::optional<std::string> ReadLineUnlessLeft(size_t max_length, std::string_view leave_characters);

// Descriptor that becomes readable when a local key may be waiting, or -1 when there is none
// (headless). Loops that wait on the keyboard and something else poll it through the Clock.
int KeyboardDescriptor();

// The console's keyboard now: the terminal's, or the headless one.
Keyboard& InstalledKeyboard();
// Puts a keyboard in place of the console's (until the console next starts or stops); answers
// the one it replaces.
std::unique_ptr<Keyboard> UseKeyboard(std::unique_ptr<Keyboard> keyboard);

}  // namespace platform
