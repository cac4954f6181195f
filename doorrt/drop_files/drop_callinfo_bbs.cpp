// CALLINFO.BBS (Wildcat): line 1 the caller's name, 4 the security level, 5 the minutes left,
// 6 COLOR or MONO, 28 LOCAL or REMOTE, 29 the port ("COM1"), 31 the rate.
#include "doorrt/drop_files/text_drop_files.h"

#include "common/upper_case.h"
#include "doorrt/drop_files/drop_conversions.h"

namespace {

void ParseCallinfoBbs(DoorInfoRecord& info, const DropLines& lines) {
    StoreCallerName(info, SplitA(lines.Line(1)));
    info.AccessLevel = uint16_t(DropNumber(lines.Line(4)));
    info.TimeAllowed = DropMinutes(DropNumber(lines.Line(5)));
    info.Graphics = UpperCase(lines.Line(6)) == "COLOR" ? 3 : 1;
    info.LocalMode = UpperCase(lines.Line(28)) != "REMOTE";
    info.ComPort = DigitAt(lines.Line(29), 4);
    info.BaudRate = uint32_t(DropNumber(lines.Line(31)));
}

}  // namespace

const TextDropFile CallinfoBbsDropFile{"callinfo.bbs", "Opening file \"Callinfo.bbs\".",
                                       "Error in opening \"Callinfo.bbs\"", 31, ParseCallinfoBbs};
