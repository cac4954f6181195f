#include "doorrt/supervision/call_log.h"

#include "doorrt/config/door_config.h"
#include "doorrt/config/door_info.h"
#include "doorrt/supervision/call_end.h"
#include "doorrt/supervision/sysop_notice.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/shared_log_file.h"
#include "platform/screen/console.h"
#include "platform/start/clock.h"
#include "platform/start/exit_chain.h"
#include "platform/text/cp437.h"

#include <cstdio>
#include <string>

namespace {

std::string UnwritableScreenLine(std::string_view why_not) {
    return "Call log " + DoorInfo.LogFile + " cannot be written (" + std::string(why_not) +
           "); going on without it.";
}

void SayLogUnwritable(std::string_view why_not) {
    platform::ConsoleWriteLn(UnwritableScreenLine(why_not));
    TellSysop("call log " + platform::FullHostPath(DoorInfo.LogFile) + " cannot be written (" +
              std::string(why_not) + "); the run goes on without it: correct LOGFILE in " +
              ConfigPlaceOf("LOGFILE") + " (a file in a directory the door may write to)");
}

std::string Stamp() {
    const platform::Date today = platform::TheClock().Today();
    const platform::TimeOfDay now = platform::TheClock().Now();
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d node %d: ", today.year,
                  today.month, today.day, now.hour, now.minute, now.second, int(DoorInfo.Node));
    return stamp;
}

void Log(std::string_view event) {
    if (!DoorInfo.Run.Log.IsOpen()) return;
    std::string why_not;
    if (!DoorInfo.Run.Log.AppendLine(Stamp() + std::string(event), why_not)) {
        DoorInfo.Run.Log.Close();
        SayLogUnwritable("a line could not be written: " + why_not);
    }
}

void LogCallEnd() {
    Log("end " + CallEndText());
    DoorInfo.Run.Log.Close();
}

}  // namespace

void StartCallLog() {
    ForgetCallEnd();
    DoorInfo.Run.Log.Close();
    DoorInfo.Run.LogOpenFailureScreenLine.clear();
    if (DoorInfo.LogFile.empty()) return;
    std::string why_not;
    if (!DoorInfo.Run.Log.Open(DoorInfo.LogFile, why_not)) {
        SayLogUnwritable(why_not);
        DoorInfo.Run.LogOpenFailureScreenLine = UnwritableScreenLine(why_not);
        return;
    }
    platform::InstallExitProcedure(LogCallEnd);
}

void ShowCallLogOpenFailureAgain() {
    if (!DoorInfo.Run.LogOpenFailureScreenLine.empty())
        platform::ConsoleWriteLn(DoorInfo.Run.LogOpenFailureScreenLine);
}

// The caller's name and a bulletin's title are CP437 wherever they came from: their characters
// are the glyphs the local screen shows, whatever bytes they share with UTF-8.
void LogCaller() {
    Log("caller " + platform::Cp437ToUtf8(DoorInfo.FirstName + " " + DoorInfo.LastName));
}

void LogWaitingForCaller(std::string_view address) {
    Log("Waiting for a caller on " + std::string(address));
}

void LogNotice(std::string_view line) { Log("notice " + std::string(line)); }

void LogBulletinShown(int64_t number, std::string_view title) {
    Log("bulletin " + std::to_string(number) + " " + platform::Cp437ToUtf8(title));
}
