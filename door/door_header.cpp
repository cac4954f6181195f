#include "door/door_header.h"

#include "doorrt/input/door_pause.h"
#include "doorrt/output/door_colors.h"
#include "doorrt/output/door_output.h"
#include "platform/screen/pc_colors.h"

#include <array>
#include <string>
#include <string_view>

using namespace platform::pc_color;

namespace {

// The six logo rows of each letter, drawn with r 7 L J for the corners, - and | for the lines;
// every letter is as wide in each of its rows.
constexpr std::array<std::array<std::string_view, 6>, 6> LogoLetters{{
    {"r7 r-7", "||rJrJ", "|LJrJ ", "|r7L7 ", "||L7L7", "LJ L-J"},              // K
    {"r--7", "L7rJ", " || ", " || ", "rJL7", "L--J"},                          // I
    {"r7  r7", "||  ||", "||  ||", "|L7rJ|", "L7LJrJ", " L--J "},              // V
    {"r----7", "|r--7|", "||  ||", "||  ||", "|L--J|", "L----J"},              // O
    {"r------7", "L-7  r-J", "  |  |  ", "  |  |  ", "  |  |  ", "  L--J  "},  // T
    {"r----7", "|r--7|", "|L--J|", "|r--7|", "||  ||", "LJ  LJ"},              // A
}};
// The indent of 12, letters of 36 columns together and five gaps of 2 make rows of 58 columns.
constexpr std::string_view LogoIndent = "            ";
constexpr std::string_view LetterGap = "  ";
// Letter by letter, cyan and light cyan in turn.
constexpr uint16_t StrokeColors[2] = {Cyan, LightCyan};

constexpr int ProcessingDots = 4;
constexpr int ProcessingDotMs = 500;

std::string InCp437(std::string_view drawing) {
    std::string text;
    for (const char stroke : drawing) {
        switch (stroke) {
            case 'r':
                text += '\xDA';
                break;
            case '7':
                text += '\xBF';
                break;
            case 'L':
                text += '\xC0';
                break;
            case 'J':
                text += '\xD9';
                break;
            case '-':
                text += '\xC4';
                break;
            case '|':
                text += '\xB3';
                break;
            default:
                text += stroke;
                break;
        }
    }
    return text;
}

void ShowLogo() {
    for (size_t row = 0; row < 6; ++row) {
        DoorWrite(LogoIndent);
        for (size_t letter = 0; letter < LogoLetters.size(); ++letter) {
            if (letter > 0) DoorWrite(LetterGap);
            DoorSetFore(StrokeColors[letter % 2]);
            DoorWrite(InCp437(LogoLetters[letter][row]));
        }
        DoorWriteLn();
    }
}

}  // namespace

void ShowDoorHeader() {
    DoorClearScreen();
    DoorSetFore(LightRed);
    DoorWriteLn("           Kivota 1.3 - news bulletins for every caller, once or at each logon");
    ShowLogo();
    DoorWriteLn();
    DoorWriteLn();
    DoorSetFore(LightBlue);
    DoorWrite("Processing ");
    for (int dot = 0; dot < ProcessingDots; ++dot) {
        DoorPause(ProcessingDotMs);
        DoorWrite(".");
    }
}
