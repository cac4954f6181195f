// Changes to every caller record of KIVOTA.USR at once: the global tag tools, and the seen marks
// that follow a bulletin's deletion or new tag (the manager's screens and script commands, and
// any program's start-up finishing such a change that was killed half way).
#pragma once

#include "common/records.h"

#include <cstdint>
#include <functional>

// Every caller record at once (the global tag tools, a bulletin's new tag): the change is
// applied to the first changed_count records, the rest of the file is kept as it is, and the
// whole new KIVOTA.USR is written under a temporary name and renamed over the old one while
// the lock keeps door runs out. A run stopped at any moment leaves the old file or the new one,
// never a mix. KIVOTA.USR must exist.
void ChangeEveryCaller(int64_t changed_count, const std::function<void(UserRecord&)>& change);

// Every SeenTags slot of every caller record that holds old_tag is given new_tag (EmptySlot
// makes the callers read the bulletin again), through ChangeEveryCaller. KIVOTA.USR must exist.
void ReplaceSeenTag(int16_t old_tag, int16_t new_tag);
