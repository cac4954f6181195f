// Changes to the callers' seen marks; see seen_tags.h.
#include "manager/seen_tags.h"

#include "manager/record_io.h"

#include "common/data_files.h"
#include "platform/typed_file.h"

#include <algorithm>

// The exclusive lock is held from before the first read to the end, so another locker's change
// cannot fall between reading a record and writing it back. Duplicates of old_tag all change.
void ReplaceSeenTag(int16_t old_tag, int16_t new_tag) {
    platform::TypedFile users(UserFileName, UserRecordSize, platform::TypedFile::Mode::ReadWrite);
    users.LockExclusive();
    for (int64_t position = 0; position < users.Count(); ++position) {
        UserRecord user = ReadUser(users, position);
        std::replace(user.SeenTags.begin(), user.SeenTags.end(), old_tag, new_tag);
        WriteUser(users, position, user);
    }
    users.Close();
}
