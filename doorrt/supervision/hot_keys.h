// The sysop's hot keys: Alt held with a letter at the local keyboard runs that letter's entry
// of HotKeyTable. The keyboard reports Alt+letter as character 0 and the scan code of the
// letter's key, so a hot key can only come from the local keyboard, never from the caller.
#pragma once

#include <array>
#include <cstdint>
#include <string>

using HotKeyProcedure = void (*)();

struct HotKeyEntry {
    HotKeyProcedure Procedure = nullptr;
    std::string Name;  // string[255], shown by the hot-key help
};

// One entry per letter, A first.
constexpr int HotKeyLetters = 26;
extern std::array<HotKeyEntry, HotKeyLetters> HotKeyTable;

// Empties every entry, then fills C (chat), D (the sysop's shell), H (help), I (system info).
void InstallHotKeys();

// The letter 'A' to 'Z' whose key gives this scan code, or 0 when it is no letter key.
char LetterOfScanCode(uint8_t scan_code);

// The entry of a letter 'A' to 'Z'.
HotKeyEntry& HotKeyOf(char letter);
