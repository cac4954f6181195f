// SFDOORS.DAT (Spitfire): line 2 the caller's name, 5 the rate, 6 the port, 7 the minutes
// left, 10 TRUE for ANSI, 11 the security level. A rate or a port of 0 is a local call; the
// port, read last, has the final word.
#include "doorrt/drop_files/text_drop_files.h"

#include "common/upper_case.h"
#include "doorrt/drop_files/drop_conversions.h"

namespace {

void ParseSfdoorsDat(DoorInfoRecord& info, const DropLines& lines) {
    const SplitName caller = SplitB(lines.Line(2), true);
    StoreText(info.FirstName, caller.first, NameFieldLength);
    StoreText(info.LastName, caller.last, NameFieldLength);
    info.BaudRate = uint32_t(DropNumber(lines.Line(5)));
    info.LocalMode = info.BaudRate == 0;
    info.ComPort = uint8_t(DropNumber(lines.Line(6)));
    info.LocalMode = info.ComPort == 0;
    info.TimeAllowed = DropMinutes(DropNumber(lines.Line(7)));
    info.Graphics = UpperCase(lines.Line(10)) == "TRUE" ? 3 : 1;
    info.AccessLevel = uint16_t(DropNumber(lines.Line(11)));
}

}  // namespace

const TextDropFile SfdoorsDatDropFile{"SFDOORS.DAT", "Opening \"SFDOORS.DAT\".",
                                      "Cannot load SFDOORS.DAT", 11, ParseSfdoorsDat};
