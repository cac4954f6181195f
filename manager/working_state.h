// MORVEK's working state, shared by its screens for the whole run: the bulletin being worked
// on, the picker's mode, the number last entered and the result of the last lookup.
#pragma once

#include "common/records.h"

#include <optional>

enum class PickerMode { ListActive, ListDeleted };

extern BulletinRecord CurrentBulletin;
extern PickerMode CurrentPickerMode;
extern std::optional<int> ChosenNumber;  // none: no digit was entered
extern bool BulletinFound;
