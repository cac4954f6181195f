// DOS file names on a Linux file system. Backslashes become slashes, a drive letter maps to the
// directory given with --drive-X= (or is dropped, so the path starts at /), and every path
// component is matched without regard to case, an exact match first. A file that does not
// exist yet resolves to the name as the program spells it, in the directory that was found.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The longest path the host takes, in bytes (its PATH_MAX less the terminating zero), for the
// fields in which a sysop types one.
constexpr size_t LongestPathLength = 4095;

// The host path that a DOS name stands for; relative names are relative to the current
// directory.
std::string HostPath(std::string_view dos_name);
// HostPath from the root (the current directory put before a relative one), for the messages
// that tell a sysop exactly which file was meant.
std::string FullHostPath(std::string_view dos_name);

// Map drive letter X: to a host directory (from --drive-X=DIR).
void SetDriveDirectory(char drive_letter, std::string directory);

}  // namespace platform
