#include "doorrt/input/more_pause.h"

#include "doorrt/input/door_input.h"
#include "doorrt/output/door_output.h"
#include "platform/screen/console.h"

#include <string_view>

void MorePause() {
    constexpr std::string_view Backspaces = "\b\b\b\b\b\b";
    DoorWrite("<More>");
    DoorReadChar();
    DoorWrite(Backspaces);
    // A backspace does not erase: the caller's screen keeps the word until later output
    // overwrites it, the local one is blanked here.
    platform::ConsoleWrite("      ");
    platform::ConsoleWrite(Backspaces);
}
