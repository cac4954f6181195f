// A bulletin change that moves callers' seen marks (a delete, a new tag) touches two files:
// KIVOTA.USR, replaced whole with the marks changed, and one record of KIVOTA.DAT. A kill
// between the two would leave them split (the marks already moved while the bulletin keeps its
// old tag or stays live, so every caller is shown it again). So the change is written first
// to KIVOTA.JNL (whole, under a temporary name, renamed into place), carried out, and the
// journal removed; the start of any program that finds a journal carries the change out to its
// end. Both steps may be repeated: marks moved twice are moved once, a record written twice is
// written once.
#pragma once

#include "common/records.h"
#include "platform/dos/typed_file.h"

#include <cstdint>
#include <string_view>

constexpr std::string_view ChangeJournalFileName = "KIVOTA.JNL";

struct MarksAndRecordChange {
    int16_t old_tag = 0;  // the callers' slots holding it get new_tag
    int16_t new_tag = 0;
    bool moves_marks = true;  // false: KIVOTA.USR is left as it is
    int64_t position = 0;
    BulletinRecord record;  // as it is to be written at position
};

// Carries out the change on KIVOTA.DAT open for writing and held under the exclusive lock.
void ChangeMarksAndRecord(platform::TypedFile& bulletins, const MarksAndRecordChange& change);
// The start-up step, with KIVOTA.DAT open for writing under the exclusive lock: a change that a
// kill interrupted is finished. A journal that cannot be read whole is removed (it was never
// renamed into place, so nothing of its change was done).
void FinishInterruptedChange(platform::TypedFile& bulletins);
