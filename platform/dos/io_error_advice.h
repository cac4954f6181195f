// What a sysop is to do about a stop on an I/O error, from the DOS error code and a look at the
// file as it is now (its owner, its permissions, its directory), for the stop's message.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Empty for an error that has no advice of its own.
std::string IoErrorAdvice(int dos_error, std::string_view file);

}  // namespace platform
