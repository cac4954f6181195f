#include "doorrt/supervision/system_info.h"

#include "doorrt/config/bbs_types.h"
#include "doorrt/config/door_info.h"
#include "doorrt/input/door_pause.h"
#include "platform/screen/console.h"

#include <algorithm>
#include <string>

namespace {

void ShowTitleBox() {
    // The 28 matches the length of the title text between the side bars, including its leading and
    // trailing blank; a changed title needs a new count.
    const std::string bar(28, '\xC4');
    platform::ConsoleWriteLn("\xDA" + bar + "\xBF");
    platform::ConsoleWriteLn("\xB3 Current System Information \xB3");
    platform::ConsoleWriteLn("\xC0" + bar + "\xD9");
}

// The drop-file names write the node as "x": DORINFOx.DEF on node 2 is DORINFO2.DEF. The
// character is 48 + the node, so nodes above 9 show the characters after "9".
std::string DropFileOfNode() {
    // A copy, because the replacement edits the name in place. Names without a lower-case "x" stay
    // as they are; node 12 would put in character 60, "<".
    std::string name(BbsTypeDropFileName(DoorInfo.BbsType));
    std::replace(name.begin(), name.end(), 'x', char(48 + DoorInfo.Node));
    return name;
}

}  // namespace

void SystemInfo() {
    platform::ConsoleWriteLn();
    ShowTitleBox();
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn("   Baud rate: " + std::to_string(DoorInfo.BaudRate));
    platform::ConsoleWriteLn(std::string("       Local: ") +
                             (DoorInfo.LocalMode ? "TRUE" : "FALSE"));
    platform::ConsoleWriteLn("    Graphics: " + std::to_string(DoorInfo.Graphics));
    platform::ConsoleWriteLn("   Time left: " + std::to_string(DoorInfo.TimeAllowed));
    platform::ConsoleWriteLn("    Com Port: " + std::to_string(DoorInfo.ComPort));
    platform::ConsoleWrite("        User: ");
    platform::ConsoleWriteGlyphs(DoorInfo.FirstName + " " +
                                 DoorInfo.LastName);  // the drop file's text
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn("Access level: " + std::to_string(DoorInfo.AccessLevel));
    platform::ConsoleWriteLn(" Node number: " + std::to_string(DoorInfo.Node));
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn("Software....: " + std::string(BbsTypeName(DoorInfo.BbsType)));
    platform::ConsoleWriteLn("Drop file...: " + DropFileOfNode());
    platform::ConsoleWriteLn("Drop Path...: " + DoorInfo.DropPath);
    platform::ConsoleWriteLn();
    DoorPause(250);
}
