// DoorStart: the runtime's start-up, once, before any other door I/O. When it returns DoorInfo
// holds the settings and the caller (names upper-cased), DoorExit is installed, the local
// output window is rows 1 to ScreenRows - 1 and DoorOutput is open.
#pragma once

#include <string_view>

void DoorStart(std::string_view config_file_name);
