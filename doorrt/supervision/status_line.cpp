#include "doorrt/supervision/status_line.h"

#include "doorrt/config/door_info.h"
#include "doorrt/output/door_colors.h"
#include "doorrt/output/screen_utilities.h"
#include "doorrt/supervision/call_time.h"
#include "platform/screen/console.h"

#include <string>

namespace {

constexpr int TitleCentreColumn = 40;
constexpr int TimeColumn = 70;

void DrawNames() {
    const int row = DoorInfo.ScreenRows;
    platform::GotoXY(1, row);
    platform::ClrEol();  // the whole row in the status colours
    // The name is the drop file's: a BS, BEL or ESC in it is a glyph, as MORVEK shows it.
    platform::ConsoleWriteGlyphs(DoorInfo.FirstName + " " + DoorInfo.LastName);
    const std::string title = DoorName + " - Node " + IntToText(DoorInfo.Node);
    platform::GotoXY(TitleCentreColumn - int(title.size()) / 2, row);
    platform::ConsoleWrite(title);
}

// The minutes shown are one less than those left, and the seconds count down from 60 to 1:
// 10 minutes allowed show as 9:60 at the start.
void DrawTimeLeft() {
    const ElapsedCallTime elapsed = ElapsedTime();
    const int minutes =
        DoorInfo.TimeAllowed - 1 + DoorInfo.Run.TimeAdjust - elapsed.Hours * 60 - elapsed.Minutes;
    platform::GotoXY(TimeColumn, DoorInfo.ScreenRows);
    platform::ConsoleWrite(IntToText(int16_t(minutes)) + ":" +
                           IntToText(int16_t(60 - elapsed.Seconds)) + "   ");
}

}  // namespace

OutputPlace DrawStatusLine() {
    const OutputPlace place{platform::WhereX(), platform::WhereY(), DoorInfo.Run.LocalFore,
                            DoorInfo.Run.LocalBack};
    CursorOff();
    platform::Window(1, 1, platform::ScreenModel::Columns, DoorInfo.ScreenRows);
    SetLocalFore(DoorInfo.StatusFore);
    SetLocalBack(DoorInfo.StatusBack);
    if (DoorInfo.Run.StatusRedraw) {
        DrawNames();
        DoorInfo.Run.StatusRedraw = false;
    }
    DrawTimeLeft();
    return place;
}

void ReturnToOutput(const OutputPlace& place) {
    SetLocalFore(place.fore);
    SetLocalBack(place.back);
    platform::Window(1, 1, platform::ScreenModel::Columns, DoorInfo.ScreenRows - 1);
    platform::GotoXY(place.column, place.row);
    CursorOn();
}

void UpdateStatusLine() { ReturnToOutput(DrawStatusLine()); }
