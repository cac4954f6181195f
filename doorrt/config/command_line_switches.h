// The door's command-line switches, read after the configuration file. Each argument is
// upper-cased first; an argument is a switch when it starts with "/" and is longer than one
// character, and the letter after "/" selects it: /L local logon, /M maintenance logon, /S the
// DORINFOx.DEF drop file (the last of the three wins over BBSTYPE), /N<number> the node,
// /P<directory> the drop-file directory. Other arguments are left to others ("?" to the help,
// a number to the local logon).
#pragma once

#include "doorrt/config/door_info.h"

#include <string>
#include <vector>

void ApplyCommandLine(DoorInfoRecord& info, const std::vector<std::string>& arguments);
