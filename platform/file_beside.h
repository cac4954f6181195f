// A new file beside another one, for replacing that file whole: in the same directory, so that
// rename(2) puts it in place atomically, with the permissions of the file it replaces (or the
// usual ones for a new file), under a name no other process is using.
#pragma once

#include <string>

namespace platform {

// The descriptor open for writing (close-on-exec), or -1 with errno set.
int CreateFileBeside(const std::string& final_path, std::string& temporary_path);

}  // namespace platform
