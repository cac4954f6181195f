// Changes to the callers' seen marks; see seen_tags.h.
#include "manager/data/seen_tags.h"

#include "manager/data/caller_file.h"

#include <algorithm>
#include <limits>

void ReplaceSeenTag(int16_t old_tag, int16_t new_tag) {
    ChangeEveryCaller(std::numeric_limits<int64_t>::max(), [&](UserRecord& user) {
        std::replace(user.SeenTags.begin(), user.SeenTags.end(), old_tag, new_tag);
    });
}
