// The user the tests run as, by name, as the system's user database gives it: what the
// programs' messages name as the user they run as.
#pragma once

#include <pwd.h>
#include <string>
#include <unistd.h>

inline std::string RunningUser() {
    const passwd* entry = getpwuid(geteuid());
    return entry ? entry->pw_name : std::to_string(geteuid());
}
