// Changes to the callers' seen marks in KIVOTA.USR that follow a change to a bulletin.
#pragma once

#include <cstdint>

// Every SeenTags slot of every caller record that holds old_tag is given new_tag (EmptySlot
// makes the callers read the bulletin again); the whole file is written anew and renamed over
// the old one under the lock (ChangeEveryCaller). KIVOTA.USR must exist.
void ReplaceSeenTag(int16_t old_tag, int16_t new_tag);
