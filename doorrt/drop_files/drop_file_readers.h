// The two ways a drop file is read: a text file, line by line, and the 128-byte PCBOARD.SYS
// record. A file that cannot be opened, or that is too short, ends the run with a notice that
// says what to check.
#pragma once

#include "doorrt/drop_files/pcboard_drop_files.h"
#include "doorrt/drop_files/text_drop_files.h"

// Both fill DoorInfo from the file of that name in DoorInfo.DropPath.
void ReadTextDropFile(const TextDropFile& drop_file);
void ReadPcboardDropFile(const PcboardDropFile& drop_file);
