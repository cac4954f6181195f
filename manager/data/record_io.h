// Whole records of KIVOTA.DAT and KIVOTA.USR read and written by position, decoded through the
// shared record layouts. A failure is the typed file's stop on I/O errors.
#pragma once

#include "common/records.h"
#include "platform/dos/typed_file.h"

#include <cstdint>

BulletinRecord ReadBulletin(const platform::TypedFile& file, int64_t position);
void WriteBulletin(platform::TypedFile& file, int64_t position, const BulletinRecord& record);
UserRecord ReadUser(const platform::TypedFile& file, int64_t position);
void WriteUser(platform::TypedFile& file, int64_t position, const UserRecord& record);
