// The user editor's grid of a caller's 99 seen-tag slots, eight to a line.
#pragma once

#include "common/records.h"

// Writes the grid at the cursor, then two line ends.
void DrawSlotGrid(const UserRecord& caller);
