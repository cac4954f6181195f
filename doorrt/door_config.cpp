/*
 * Builds the door's settings in DoorInfo and reports the errors that can stop the start.
 * ReadDoorConfig applies the defaults, then the file's lines, then the command line, so a later
 * source can override an earlier one. A missing file or a bad value ends the program before the
 * command line is applied.
 */
#include "doorrt/door_config.h"

#include "doorrt/call_end.h"
#include "doorrt/command_line_switches.h"
#include "doorrt/config_line.h"
#include "doorrt/door_arguments.h"
#include "doorrt/door_info.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/exit_chain.h"
#include "platform/text_file.h"

#include <string>

void ReportError(std::string_view message) {
    platform::ConsoleWrite("\a\a");
    platform::ConsoleWriteLn("ERROR: " + std::string(message));
    platform::ConsoleWrite("\a\a");
    platform::Delay(2000);
}

void StopWithError(std::string_view message) {
    ReportError(message);
    // Noted before Halt, which does not return and runs the exit chain.
    NoteCallEnd(CallEndReason::Error, message);
    platform::Halt(0);
}

void ReadDoorConfig(std::string_view file_name) {
    SetConfigDefaults(DoorInfo);
    platform::TextFileReader file;
    if (!file.TryOpen(file_name)) {
        ReportError("Configuration file, " + std::string(file_name) + ", is missing!");
        platform::Halt(MissingConfigExitCode);
    }
    while (!file.AtEnd()) {
        // The lines before a bad value have taken effect; the rest of the file is not read.
        if (ApplyConfigLine(DoorInfo, file.ReadLine(255)) == ConfigLineOutcome::InvalidParameter) {
            StopWithError("Invalid parameter");
        }
    }
    file.Close();
    ApplyCommandLine(DoorInfo, DoorArguments);
}
