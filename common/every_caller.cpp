// Changes to every caller record at once; see every_caller.h.
#include "common/every_caller.h"

#include "common/data_files.h"
#include "platform/dos/record_pass.h"
#include "platform/dos/text_file.h"
#include "platform/dos/typed_file.h"

#include <algorithm>
#include <limits>
#include <span>
#include <vector>

void ChangeEveryCaller(int64_t changed_count, const std::function<void(UserRecord&)>& change) {
    platform::TypedFile users(UserFileName, UserRecordSize, platform::TypedFile::Mode::ReadWrite);
    users.LockExclusive();
    // Read, changed and written 1 MiB at a time: memory stays flat whatever the number of callers.
    platform::ReplacementFile replacement(UserFileName);
    platform::ForEachChunk(users, [&](int64_t first, std::span<uint8_t> records) {
        for (size_t offset = 0;
             offset < records.size() && first + int64_t(offset / UserRecordSize) < changed_count;
             offset += UserRecordSize) {
            const std::span<uint8_t, UserRecordSize> record =
                records.subspan(offset).first<UserRecordSize>();
            UserRecord user = DecodeUserRecord(record);
            change(user);
            std::ranges::copy(EncodeUserRecord(user), record.begin());
        }
        replacement.Write(std::span<const uint8_t>(records));
        return true;
    });
    // A cut record at the end is kept as it is.
    std::vector<uint8_t> cut(size_t(users.PartialRecordBytes()));
    users.Read(users.Count(), cut);
    replacement.Write(std::span<const uint8_t>(cut));
    replacement.Commit();
    // Closed only now: door runs waiting for the lock find the new file under the name.
    users.Close();
}

void ReplaceSeenTag(int16_t old_tag, int16_t new_tag) {
    ChangeEveryCaller(std::numeric_limits<int64_t>::max(), [&](UserRecord& user) {
        std::replace(user.SeenTags.begin(), user.SeenTags.end(), old_tag, new_tag);
    });
}
