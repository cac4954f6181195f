// MORVEK's working state, shared by its screens for the whole run: the bulletin being worked
// on, the picker's mode, the number last entered, the result of the last lookup and the menu's
// count of live bulletins.
#pragma once

#include "common/records.h"

#include <optional>

enum class PickerMode { ListActive, ListDeleted };

extern BulletinRecord CurrentBulletin;
extern PickerMode CurrentPickerMode;
extern std::optional<int> ChosenNumber;  // none: no digit was entered
extern bool BulletinFound;
// The live bulletins counted when the main menu was last drawn; the user listing shows it.
extern int MenuBulletinCount;
