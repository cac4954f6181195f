// The news files compiled at the end of a door run, with the progress lines the caller sees.
#pragma once

#include "common/records.h"

// Rebuilds both news files, showing its progress to the caller in the door's colours; leaves
// the cursor after "Done." on the line of the bulletin list.
void CompileNewsFilesForCaller(const ColorRecord& colors);
