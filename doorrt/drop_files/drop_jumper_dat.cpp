// JUMPER.DAT (2AM-BBS): lines 5 and 6 the caller's first and last name, 8 the minutes left,
// 9 the port and 10 the rate (either 0 for a local call), 15 and 16 the graphics flags.
#include "doorrt/drop_files/text_drop_files.h"

#include "doorrt/drop_files/drop_conversions.h"

namespace {

// Line 15 TRUE with line 16 FALSE is level 2; line 16 TRUE is ANSI.
uint8_t GraphicsFromFlags(std::string_view line15, std::string_view line16) {
    if (line16 == "TRUE") return 3;
    if (line15 == "TRUE" && line16 == "FALSE") return 2;
    return 1;
}

void ParseJumperDat(DoorInfoRecord& info, const DropLines& lines) {
    info.LocalMode = false;
    info.AccessLevel = 0;
    StoreText(info.FirstName, lines.Line(5), NameFieldLength);
    StoreText(info.LastName, lines.Line(6), NameFieldLength);
    info.TimeAllowed = DropMinutes(DropNumber(lines.Line(8)));
    info.ComPort = uint8_t(DropNumber(lines.Line(9)));
    if (info.ComPort == 0) info.LocalMode = true;
    info.BaudRate = uint32_t(DropNumber(lines.Line(10)));
    if (info.BaudRate == 0) info.LocalMode = true;
    info.Graphics = GraphicsFromFlags(lines.Line(15), lines.Line(16));
}

}  // namespace

const TextDropFile JumperDatDropFile{"JUMPER.DAT", "Opening JUMPER.DAT", "Cannot open JUMPER.DAT",
                                     16, ParseJumperDat};
