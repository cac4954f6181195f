// The user editor's search by name.
#pragma once

#include <cstdint>

// Asks for a text and offers each caller whose name holds it, from the first record on; the
// position of the one the sysop accepts, the first record when the text is empty, or current
// when the sysop quits or no offer is accepted.
int64_t SearchUsers(int64_t current);
