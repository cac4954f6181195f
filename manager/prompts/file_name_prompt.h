// The prompt for a file name.
#pragma once

#include <string>

// "[Filename]: " and a field edited in white that takes a path as long as the host takes one,
// shown to the end of the row and scrolling beyond; the name as typed, empty after Esc or when
// nothing was typed.
std::string ReadFileName();
