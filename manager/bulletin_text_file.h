// A bulletin's text as a DOS text file: the lines before the end mark, exactly as stored, each
// ended by CR LF, and nothing else (no heading, no end-of-file byte). Extract writes it for the
// sysop; Edit writes it for Tessun to load.
#pragma once

#include "common/records.h"

#include <string_view>

// Creates (or overwrites) the file; a failure is the stop on I/O errors.
void WriteBulletinTextFile(const BulletinRecord& bulletin, std::string_view dos_name);
