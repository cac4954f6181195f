// The news files KIVOTA.ASC and KIVOTA.ANS, rebuilt from the bulletins at the end of every door
// run so that the board's QWK packer puts the current news into callers' mail packets.
#pragma once

#include "common/records.h"

#include <string_view>

constexpr std::string_view NewsAscFileName = "KIVOTA.ASC";
constexpr std::string_view NewsAnsFileName = "KIVOTA.ANS";

// Rebuilds both news files, showing its progress to the caller in the door's colours; leaves
// the cursor after "Done." on the line of the bulletin list.
void CompileNewsFiles(const ColorRecord& colors);
