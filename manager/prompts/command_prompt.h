// The "[Command]: " prompt of the screens with a letter menu (colour and QWK configuration) and
// the wait for one of the screen's keys.
#pragma once

#include <string_view>

// "[" "Command" "]" ": " in dark grey, yellow, dark grey and light grey.
void WriteCommandPrompt();
// Waits for one of the characters of commands, ignoring every other key unseen, writes it in
// white and returns it. An extended key arrives whole, so its scan code (0x50 for Down, 0x51
// for PgDn) never passes for a letter.
char ReadCommand(std::string_view commands);
