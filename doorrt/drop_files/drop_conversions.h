// The conversions the drop-file readers apply to a line. Lines reach them without line ends
// (the text reader drops CR and LF alike), so a CR LF file and an LF-only file read the same.
#pragma once

#include "doorrt/config/door_info.h"

#include <cstdint>
#include <string>
#include <string_view>

// A line read as a number: leading spaces skipped, then the number rule (decimal, or
// hexadecimal after "$"); anything else in the line gives 0. BBS software pads numbers with
// blanks and writes some of them with a decimal part ("57600 ", "60.00"), so trailing blanks
// and a decimal part (a point followed by digits only) are dropped first; any other stray
// character still gives 0.
int32_t DropNumber(std::string_view line);

// One leading space removed (if there is one) and every trailing space, then DropNumber.
int32_t TrimmedDropNumber(std::string_view line);

// A number of minutes as TimeAllowed holds it: one beyond the 16 bits (BBSes write 99999 for a
// caller without a limit) is the nearest value that fits, not its low bits, which can be
// negative and would end the call at once.
int16_t DropMinutes(int32_t minutes);

// The character at a 1-based position read as a decimal digit; 0 when the line is shorter or
// the character is no digit. "COM2" gives 2 at position 4.
uint8_t DigitAt(std::string_view line, size_t position);

struct SplitName {
    std::string first;
    std::string last;
    bool operator==(const SplitName&) const = default;
};

// Split A: the first name is what comes before the first space, the last name everything after
// it, inner spaces kept. A line without a space is all first name.
SplitName SplitA(std::string_view line);

// Split B: the first name is what comes before the first space, the last name every later
// character that is not a space, joined ("JOHN Q PUBLIC" gives JOHN and QPUBLIC). With upper
// set, each character is upper-cased on the way.
SplitName SplitB(std::string_view line, bool upper);

// The caller's name as split from a drop-file line (or typed at the local logon), each part cut
// to the name field's length.
void StoreCallerName(DoorInfoRecord& info, const SplitName& caller);
