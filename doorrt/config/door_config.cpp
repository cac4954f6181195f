#include "doorrt/config/door_config.h"

#include "common/door_config/config_file.h"
#include "common/door_config/config_line.h"
#include "doorrt/config/command_line_switches.h"
#include "doorrt/config/door_arguments.h"
#include "doorrt/config/door_info.h"
#include "doorrt/supervision/call_end.h"
#include "doorrt/supervision/call_log.h"
#include "doorrt/supervision/sysop_notice.h"
#include "platform/dos/dos_path.h"
#include "platform/screen/console.h"
#include "platform/start/clock.h"
#include "platform/start/exit_chain.h"

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::string_view LogFileKeyword = "LOGFILE";

std::string PlaceOfLine(int line_number) {
    return DoorInfo.ConfigPath + " line " + std::to_string(line_number);
}

std::vector<std::string> ReadConfigLines(std::string_view file_name) {
    std::optional<std::vector<std::string>> lines = ReadConfigFileLines(file_name);
    if (!lines) {
        ReportError("Configuration file, " + std::string(file_name) + ", is missing!",
                    DoorInfo.ConfigPath +
                        " is missing: start the door in the directory that holds its " +
                        std::string(file_name) + " (VELARIN writes one)");
        platform::Halt(MissingConfigExitCode);
    }
    return std::move(*lines);
}

// An unknown keyword is said and passed over; a bad value stops the run before the lines after
// it take effect.
void ApplyNumberedLine(std::string_view line, int line_number) {
    ConfigLineReport report;
    const ConfigLineOutcome outcome = ApplyConfigLine(DoorInfo, line, &report);
    if (outcome == ConfigLineOutcome::UnknownKeyword) {
        TellSysop(PlaceOfLine(line_number) + ": " + report.fault);
        return;
    }
    if (!report.keyword.empty()) DoorInfo.ConfigKeywordLines[report.keyword] = line_number;
    if (outcome == ConfigLineOutcome::InvalidParameter)
        StopWithError("Invalid parameter", PlaceOfLine(line_number) + ": " + report.fault);
}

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
    // The reason is noted before Halt, which doesn't return.
    NoteCallEnd(CallEndReason::Error, message);
    platform::Halt(0);
}

std::string ConfigPlaceOf(std::string_view keyword) {
    const auto found = DoorInfo.ConfigKeywordLines.find(keyword);
    if (found == DoorInfo.ConfigKeywordLines.end()) return DoorInfo.ConfigPath;
    return PlaceOfLine(found->second);
}

void ReadDoorConfig(std::string_view file_name) {
    SetConfigDefaults(DoorInfo);
    DoorInfo.ConfigPath = platform::FullHostPath(file_name);
    DoorInfo.ConfigKeywordLines.clear();
    const std::vector<std::string> lines = ReadConfigLines(file_name);
    // The log first, wherever its line stands, so that it hears of every notice the other
    // lines give (a host that drops standard error leaves the sysop nothing else).
    for (size_t index = 0; index < lines.size(); ++index)
        if (ConfigLineKeyword(lines[index]) == LogFileKeyword)
            ApplyNumberedLine(lines[index], int(index) + 1);
    StartCallLog();
    for (size_t index = 0; index < lines.size(); ++index)
        if (ConfigLineKeyword(lines[index]) != LogFileKeyword)
            ApplyNumberedLine(lines[index], int(index) + 1);
    ApplyCommandLine(DoorInfo, DoorArguments);
}
