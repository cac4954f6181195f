// File access checks; see file_access.h.
#include "platform/dos/file_access.h"

#include "platform/dos/dos_path.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace platform {

// The access check covers writing to an existing name only, so a file that has yet to be created
// gives false.
bool CanWrite(std::string_view dos_name) {
    return access(HostPath(dos_name).c_str(), W_OK) == 0;
}

bool StandardOutputIsUtf8Terminal() {
    if (!isatty(STDOUT_FILENO))
        return false;
    // The first non-empty variable decides alone: LC_ALL=C with LANG=en_US.UTF-8 gives false,
    // because LANG is never looked at.
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        std::string locale(value);
        std::transform(locale.begin(), locale.end(), locale.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        return locale.find("utf-8") != std::string::npos || locale.find("utf8") != std::string::npos;
    }
    return false;
}

}  // namespace platform
