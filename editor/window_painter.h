// Carries the editor view's screen changes out on the console through the PC BIOS video calls:
// text and the status bar at a cursor position, and scrolls of the text window within
// columns 0 to 74 that open blank lines of attribute 7.
#pragma once

#include "editor/screen_effects.h"

#include <string_view>

// Row 24 from column 0, exactly 79 characters: the 80th column of the last row is never written.
constexpr std::string_view StatusBarText =
    "F1:Save File                  Tessun For Kivota v1.3                  ESC:Abort";

void PaintEffects(const ScreenEffects& effects);
// A notice in the status bar's place (white on red, padded to the bar's 79 columns) until the
// next effects draw the bar again.
void PaintStatusNotice(std::string_view text);
// Light grey on black, the colours of the text window.
void UseTextColours();
