// The user editor's global options: changes to the seen-tag slots of every caller record at
// once. They work on the user editor's open KIVOTA.USR and its working record (caller_file.h),
// and on the records that were there when the user editor counted them.
#pragma once

#include <cstdint>

// The menu "[1] Reset Tags, [2] Change Tag, [Q] Quit : " until Q, q or Enter, or until a
// confirmation is answered with Enter; then the current record is read again into the working
// record.
void GlobalTagOptions(int64_t record_count, int64_t current_record);
// Every slot of the first record_count records becomes empty.
void ResetAllTags(int64_t record_count);
// Slot position slot (1 to 99) of the first record_count records receives value, whatever tag
// it held.
void SetSlotForAll(int64_t record_count, int slot, int16_t value);
