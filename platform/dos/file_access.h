// What a program may do with a file before it starts changing anything, so that a request it
// cannot carry out is refused whole instead of stopping half way; and what standard output is.
#pragma once

#include <string_view>

namespace platform {

// True when the file or directory exists and this process may write to it (a directory: create
// and rename files in it).
bool CanWrite(std::string_view dos_name);

// True when standard output is a terminal and the locale (LC_ALL, LC_CTYPE or LANG, the first
// one set) names UTF-8.
bool StandardOutputIsUtf8Terminal();

}  // namespace platform
