#include "doorrt/config/door_config.h"

#include "doorrt/config/command_line_switches.h"
#include "common/door_config/config_line.h"
#include "doorrt/config/door_arguments.h"
#include "doorrt/config/door_info.h"
#include "doorrt/supervision/call_end.h"
#include "doorrt/supervision/call_log.h"
#include "doorrt/supervision/sysop_notice.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/text_file.h"
#include "platform/screen/console.h"
#include "platform/start/clock.h"
#include "platform/start/exit_chain.h"

#include <map>
#include <string>

namespace {

std::string g_config_path;
std::map<std::string, int, std::less<>> g_keyword_lines;

}  // namespace

void ReportError(std::string_view message, std::string_view sysop_line) {
    TellSysop(sysop_line);
    platform::ConsoleWrite("\a\a");
    platform::ConsoleWriteLn("ERROR: " + std::string(message));
    platform::ConsoleWrite("\a\a");
    platform::Delay(2000);
}

void StopWithError(std::string_view message, std::string_view sysop_line) {
    ReportError(message, sysop_line);
    NoteCallEnd(CallEndReason::Error, message);
    platform::Halt(0);
}

std::string ConfigPlaceOf(std::string_view keyword) {
    const auto found = g_keyword_lines.find(keyword);
    if (found == g_keyword_lines.end()) return g_config_path;
    return g_config_path + " line " + std::to_string(found->second);
}

void ReadDoorConfig(std::string_view file_name) {
    SetConfigDefaults(DoorInfo);
    g_config_path = platform::FullHostPath(file_name);
    g_keyword_lines.clear();
    platform::TextFileReader file;
    if (!file.TryOpen(file_name)) {
        ReportError("Configuration file, " + std::string(file_name) + ", is missing!",
                    g_config_path + " is missing: start the door in the directory that holds its " +
                        std::string(file_name) + " (VELARIN writes one)");
        platform::Halt(MissingConfigExitCode);
    }
    for (int line_number = 1; !file.AtEnd(); ++line_number) {
        ConfigLineReport report;
        const ConfigLineOutcome outcome = ApplyConfigLine(DoorInfo, file.ReadLine(255), &report);
        if (!report.keyword.empty()) g_keyword_lines[report.keyword] = line_number;
        // The lines before a bad value have taken effect, LOGFILE among them, so the log learns
        // of the stop; the rest of the file is not read.
        if (outcome == ConfigLineOutcome::InvalidParameter) {
            StartCallLog();
            StopWithError("Invalid parameter", g_config_path + " line " + std::to_string(line_number) + ": " + report.fault);
        }
    }
    file.Close();
    ApplyCommandLine(DoorInfo, DoorArguments);
}
