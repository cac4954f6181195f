// The user editor's listing of every caller.
#pragma once

#include <cstdint>

// Lists every record of KIVOTA.USR, a screenful at a time, with the number of each caller's
// filled slots against the menu's count of live bulletins. Afterwards the working record holds
// the current record again.
void ListUsers(int64_t current);
