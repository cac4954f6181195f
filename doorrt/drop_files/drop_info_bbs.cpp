// INFO.BBS (Phoenix): line 1 the caller's name, 2 the rate, 3 the port, 4 the security level,
// 5 TRUE for a local call, 7 the minutes left, 8 TRUE for ANSI; line 9 is the last one read.
#include "doorrt/drop_files/text_drop_files.h"

#include "common/upper_case.h"
#include "doorrt/drop_files/drop_conversions.h"

namespace {

void ParseInfoBbs(DoorInfoRecord& info, const DropLines& lines) {
    StoreCallerName(info, SplitA(lines.Line(1)));
    info.BaudRate = uint32_t(DropNumber(lines.Line(2)));
    info.ComPort = uint8_t(DropNumber(lines.Line(3)));
    info.AccessLevel = uint16_t(DropNumber(lines.Line(4)));
    info.LocalMode = UpperCase(lines.Line(5)) == "TRUE";
    info.TimeAllowed = DropMinutes(DropNumber(lines.Line(7)));
    info.Graphics = lines.Line(8) == "TRUE" ? 3 : 1;
}

}  // namespace

const TextDropFile InfoBbsDropFile{"info.bbs", "Opening file \"info.bbs\"",
                                   "Error in opening \"info.bbs\"", 9, ParseInfoBbs};
