// Changes to every caller record at once; see every_caller.h.
#include "common/every_caller.h"

#include "common/data_files.h"
#include "platform/dos/text_file.h"
#include "platform/dos/typed_file.h"

#include <algorithm>
#include <limits>
#include <span>
#include <vector>

void ChangeEveryCaller(int64_t changed_count, const std::function<void(UserRecord&)>& change) {
    platform::TypedFile users(UserFileName, UserRecordSize, platform::TypedFile::Mode::ReadWrite);
    users.LockExclusive();
    std::vector<uint8_t> bytes(size_t(users.SizeInBytes()));
    users.Read(0, bytes);
    const int64_t changed = std::min(changed_count, users.Count());
    for (int64_t position = 0; position < changed; ++position) {
        const std::span<uint8_t, UserRecordSize> record(bytes.data() + size_t(position) * UserRecordSize,
                                                        UserRecordSize);
        UserRecord user = DecodeUserRecord(record);
        change(user);
        std::ranges::copy(EncodeUserRecord(user), record.begin());
    }
    platform::ReplacementFile replacement(UserFileName);
    replacement.Write(bytes);
    replacement.Commit();
    // Closed only now: door runs waiting for the lock find the new file under the name.
    users.Close();
}

void ReplaceSeenTag(int16_t old_tag, int16_t new_tag) {
    ChangeEveryCaller(std::numeric_limits<int64_t>::max(), [&](UserRecord& user) {
        std::replace(user.SeenTags.begin(), user.SeenTags.end(), old_tag, new_tag);
    });
}
