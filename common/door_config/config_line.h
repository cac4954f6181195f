// One line of the door configuration file (KIVOTA.CTL) and what it does to the settings; the
// door reads the file for its call, MORVEK for the BBS name of its news files.
// Lines are at most 255 characters (the reader cuts longer ones). A line is ignored when it is
// empty, holds only spaces, has ";" as its first or second character, or its first word begins
// with ";". Words are separated
// by spaces only (a tab is part of a word); the first word is the keyword and the second the
// value, both compared in upper case and cut to 80 characters. SYSOPFIRST, SYSOPLAST and
// BBSNAME take the rest of the line instead, as written.
#pragma once

#include "common/door_config/door_settings.h"

#include <string>
#include <string_view>

enum class ConfigLineOutcome { Applied, Ignored, UnknownKeyword, InvalidParameter };

// What a line was, for the notices that name it: its keyword (upper case, empty for an ignored
// line); for an unknown keyword or an invalid parameter, what is wrong and what to write
// instead ("BBSTYPE SYNCHRONET is not a BBS type (LOCAL, ...)"); for a number outside the
// values that make sense (it is applied all the same), the advice of a check of the file.
struct ConfigLineReport {
    std::string keyword;
    std::string fault;
    std::string advice;
};

// The settings a configuration file may change, at the values they have when it says nothing.
void SetConfigDefaults(DoorSettings& settings);

// The line's keyword in upper case, empty for a line that is ignored.
std::string ConfigLineKeyword(std::string_view line);

// Applies the keyword of the table that the line's keyword matches. InvalidParameter for a
// BBSTYPE, STATUS or SYSOPSHELL value that is not one of theirs, or a number keyword's value that is not a
// number (a missing value included): the settings are left as they were. UnknownKeyword for a
// keyword the table does not hold: nothing changes.
ConfigLineOutcome ApplyConfigLine(DoorSettings& settings, std::string_view line,
                                  ConfigLineReport* report = nullptr);
