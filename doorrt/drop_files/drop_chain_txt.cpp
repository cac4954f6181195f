// CHAIN.TXT (WWIV): line 2 the caller's name, 11 the security level, 14 ANSI (0 none),
// 15 remote (0 local), 16 the seconds left (WWIV writes "3600.00", Synchronet "14397"), 20 the
// rate, 21 the port, 22 the board's name, 23 the sysop's name.
#include "doorrt/drop_files/text_drop_files.h"

#include "doorrt/drop_files/drop_conversions.h"

#include <algorithm>

namespace {

// Whole seconds with any decimals, rounded to the nearest minute with halves up. The decimals
// can be dropped before rounding: a minute's half is a whole second.
int16_t MinutesFromSecondsLine(std::string_view line) {
    const int32_t seconds = std::max(DropNumber(line), 0);
    return DropMinutes(int32_t((int64_t(seconds) + 30) / 60));
}

void ParseChainTxt(DoorInfoRecord& info, const DropLines& lines) {
    StoreCallerName(info, SplitB(lines.Line(2), false));
    info.AccessLevel = uint16_t(DropNumber(lines.Line(11)));
    info.Graphics = lines.Line(14) == "0" ? 1 : 3;
    info.LocalMode = lines.Line(15) == "0";
    info.TimeAllowed = MinutesFromSecondsLine(lines.Line(16));
    info.BaudRate = uint32_t(DropNumber(lines.Line(20)));
    info.ComPort = uint8_t(DropNumber(lines.Line(21)));
    StoreText(info.BbsName, lines.Line(22), BbsNameFieldLength);
    const SplitName sysop = SplitB(lines.Line(23), false);
    StoreText(info.SysopFirst, sysop.first, NameFieldLength);
    StoreText(info.SysopLast, sysop.last, NameFieldLength);
}

}  // namespace

const TextDropFile ChainTxtDropFile{"chain.txt", "Opening file \"Chain.txt\"",
                                    "Error in opening \"Chain.txt\"", 23, ParseChainTxt};
