// The one way a notice that ends or degrades a run reaches the sysop besides its screen text.
// Under a BBS that runs its doors on standard I/O or a socket nobody sees the local screen, and
// the screen texts never said which file or line was wrong; so every such notice also gives one
// line that names the file by its full path, the line and the keyword or value at fault, and
// what to do. It goes to standard error and, once the call log is open, into the log.
#pragma once

#include <string_view>

void TellSysop(std::string_view line);
