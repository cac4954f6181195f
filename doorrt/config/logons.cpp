// The logon screens are plain local output: the link is not open yet.
#include "doorrt/config/logons.h"

#include "common/upper_case.h"
#include "doorrt/config/door_arguments.h"
#include "doorrt/config/door_info.h"
#include "doorrt/drop_files/drop_conversions.h"
#include "doorrt/supervision/call_end.h"
#include "common/number_text.h"
#include "platform/keyboard/console_keyboard.h"
#include "platform/screen/console.h"
#include "platform/start/exit_chain.h"

#include <optional>
#include <string>
#include <string_view>

namespace {

// FinishDropFacts turns Ansi on from graphics level 3, so a console call gets colours.
constexpr int ConsoleGraphics = 3;
constexpr int16_t ConsoleMinutes = 120;
constexpr uint16_t ConsoleAccessLevel = 255;

// A 33-column single-line box around a middle line that is already 31 characters wide.
void ShowBox(std::string_view middle) {
    const std::string bar(31, '\xC4');
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn("\xDA" + bar + "\xBF");
    platform::ConsoleWriteLn("\xB3" + std::string(middle) + "\xB3");
    platform::ConsoleWriteLn("\xC0" + bar + "\xD9");
    platform::ConsoleWriteLn();
}

// Esc or Ctrl-C at a name question ends the run: the sysop chose not to log on, and the call
// log says that no caller was connected.
std::string PromptLine() {
    platform::ConsoleWrite(">");
    const std::optional<std::string> answer =
        platform::ReadLineUnlessLeft(255, platform::LeaveKeys);
    if (answer) return *answer;
    platform::ConsoleWriteLn();
    NoteCallEnd(CallEndReason::NoCaller);
    platform::Halt(0);
}

void GiveConsoleCall(DoorInfoRecord& info) {
    info.Graphics = ConsoleGraphics;
    info.TimeAllowed = ConsoleMinutes;
    info.AccessLevel = ConsoleAccessLevel;
}

// Reads the sysop's name from the same record, so those fields must be filled before a logon runs;
// the copy is upper-cased.
void TakeSysopName(DoorInfoRecord& info) {
    StoreText(info.FirstName, UpperCase(info.SysopFirst), NameFieldLength);
    StoreText(info.LastName, UpperCase(info.SysopLast), NameFieldLength);
}

}  // namespace

void MaintenanceLogon() {
    DoorInfo.LocalMode = true;
    DoorInfo.FirstName = "SYSTEM";
    DoorInfo.LastName = "MAINT";
    DoorInfo.TimeAllowed = ConsoleMinutes;
    DoorInfo.Graphics = ConsoleGraphics;
}

void LocalLogon() {
    // A number as the first argument is the node (the switches are all "/" words).
    if (!DoorArguments.empty()) {
        const int32_t node = ReadInteger(DoorArguments[0]).value_or(0);
        if (node > 0) DoorInfo.Node = uint8_t(node);
    }
    DoorInfo.LocalMode = true;
    ShowBox(std::string(10, ' ') + "Local Logon" + std::string(10, ' '));
    platform::ConsoleWriteLn("Please enter your name below (or leave blank for " +
                             DoorInfo.SysopFirst + " " + DoorInfo.SysopLast + "):");
    const std::string reply = PromptLine();
    if (reply.empty()) {
        TakeSysopName(DoorInfo);
    } else {
        StoreCallerName(DoorInfo, SplitB(reply, true));
        if (DoorInfo.LastName.empty()) {
            platform::ConsoleWriteLn("Please enter your last name:");
            StoreText(DoorInfo.LastName, UpperCase(PromptLine()), NameFieldLength);
        }
    }
    GiveConsoleCall(DoorInfo);
}

void SysopFastLogon() {
    TakeSysopName(DoorInfo);
    DoorInfo.LocalMode = true;
    ShowBox(std::string(8, ' ') + "Sysop Fast Logon" + std::string(7, ' '));
    platform::ConsoleWriteLn("Assuming user name of : " + DoorInfo.FirstName + " " +
                             DoorInfo.LastName);
    GiveConsoleCall(DoorInfo);
}
