// The configuration file on disk: the old file's lines (any line ends, lines of any length) and
// the dialogue's settings merged as config_merge.h lays down, written whole under a temporary
// name and renamed over the old file, so the file is never seen half written, not even when
// the program is killed while writing. A failure is the stop on I/O errors.
#pragma once

#include "setup/config_merge.h"

#include <string_view>
#include <vector>

// The file's lines as they are, none when there is no file.
std::vector<std::string> ReadOldConfigLines(std::string_view dos_name);

void WriteConfigFile(std::string_view dos_name, const std::vector<ConfigSetting>& settings);
