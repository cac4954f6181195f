// A bulletin's text as a DOS text file: the lines before the end mark, exactly as stored, each
// ended by CR LF, and nothing else (no heading, no end-of-file byte). Extract writes it for the
// sysop; Edit writes it for Tessun to load.
#pragma once

#include "common/records.h"

#include <string>
#include <string_view>

// Creates (or overwrites) the file; a failure is the stop on I/O errors.
void WriteBulletinTextFile(const BulletinRecord& bulletin, std::string_view dos_name);
// The same for a name the sysop typed: false, with the host's reason, when the file cannot be
// created (no such directory, a name too long); a failed write after that still stops.
bool TryWriteBulletinTextFile(const BulletinRecord& bulletin, std::string_view dos_name,
                              std::string& why_not);
