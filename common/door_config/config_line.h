// One line of the door configuration file (KIVOTA.CTL) and what it does to the settings; the
// door reads the file for its call, MORVEK for the BBS name of its news files.
// Lines are at most 255 characters (the reader cuts longer ones). A line is ignored when it is
// empty, holds only spaces, or has ";" as its first or second character. Words are separated
// by spaces only (a tab is part of a word); the first word is the keyword and the second the
// value, both compared in upper case and cut to 80 characters. SYSOPFIRST, SYSOPLAST and
// BBSNAME take the rest of the line instead, as written.
#pragma once

#include "common/door_config/door_settings.h"

#include <string>
#include <string_view>

enum class ConfigLineOutcome { Applied, Ignored, InvalidParameter };

// What a line was, for the notices that name it: its keyword (upper case, empty for an ignored
// line) and, for an invalid parameter, what is wrong with the value ("BBSTYPE SYNCHRONET is not
// a BBS type (LOCAL, ...)").
struct ConfigLineReport {
    std::string keyword;
    std::string fault;
};

// The settings a configuration file may change, at the values they have when it says nothing.
void SetConfigDefaults(DoorSettings& settings);

// Applies the first keyword of the table that the line's keyword matches. InvalidParameter
// for a BBSTYPE or STATUS value that is not one of theirs (a missing value included).
ConfigLineOutcome ApplyConfigLine(DoorSettings& settings, std::string_view line, ConfigLineReport* report = nullptr);
