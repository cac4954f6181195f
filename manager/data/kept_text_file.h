// A sysop's text that could not be stored in KIVOTA.DAT, kept in a file of its own beside the
// board (KEPT0001.TXT, KEPT0002.TXT, ...: the first name that no file has), in the form Import
// reads back.
#pragma once

#include "common/records.h"

#include <string>

// The bulletin's text written to a new file; its full host path.
std::string KeepBulletinText(const BulletinRecord& bulletin);
