// DOOR.SYS: line 1 the port ("COM1:", "COM0:" for a local call), 5 the rate, 10 the caller's
// name, 15 the security level, 19 the minutes left, 20 GR for ANSI graphics, 21 the rows of the
// caller's screen (the page length; a file of 20 lines leaves it unsaid).
#include "doorrt/drop_files/text_drop_files.h"

#include "doorrt/drop_files/drop_conversions.h"

#include <algorithm>
#include <cstdint>

namespace {

// "COM" is dropped and then the second character of the rest, the colon of "COM1:".
uint8_t PortFromComLine(std::string_view line) {
    std::string rest(line.substr(std::min<size_t>(3, line.size())));
    if (rest.size() >= 2) rest.erase(1, 1);
    return uint8_t(DropNumber(rest));
}

void ParseDoorSys(DoorInfoRecord& info, const DropLines& lines) {
    info.ComPort = PortFromComLine(lines.Line(1));
    info.LocalMode = info.ComPort == 0;
    info.BaudRate = uint32_t(DropNumber(lines.Line(5)));
    StoreCallerName(info, SplitB(lines.Line(10), true));
    info.AccessLevel = uint16_t(DropNumber(lines.Line(15)));
    info.TimeAllowed = DropMinutes(DropNumber(lines.Line(19)));
    info.Graphics = lines.Line(20) == "GR" ? 3 : 1;
    info.ScreenLength = uint16_t(std::clamp<int32_t>(DropNumber(lines.Line(21)), 0, UINT16_MAX));
}

}  // namespace

const TextDropFile DoorSysDropFile{
    "DOOR.SYS", "Opening \"DOOR.SYS\".", "Cannot load DOOR.SYS", 20, ParseDoorSys, 1};
