// A bulletin's page as a caller's ANSI terminal receives it: the read mode and posted lines, the
// title box and the text box with their shadows, in the colours of a ColorRecord. The page is a
// list of steps (set the foreground, set the background, text, line end) in the order the door
// sends them, so that MORVEK can write it out as ANSI or as a web page that looks the same.
// Colour changes follow the door's ANSI: a dark foreground is sent with a reset first ("0;"),
// which also puts the background back to black; a bright one is sent bold ("1;").
#pragma once

#include "common/records.h"

#include <cstdint>
#include <string>
#include <vector>

struct PageStep {
    enum class Kind { Fore, Back, Text, LineEnd };
    Kind kind = Kind::Text;
    int color = 0;     // Fore and Back
    std::string text;  // Text, CP437
};

std::vector<PageStep> CallerPageSteps(const BulletinRecord& bulletin, const ColorRecord& colors);

// The ANSI sequence the door sends for a colour step.
std::string AnsiForeground(int color);
std::string AnsiBackground(int color);

// The steps as the door sends them: ANSI colour sequences, CP437 text, CR LF line ends.
std::string CallerPageAnsi(const std::vector<PageStep>& steps);
