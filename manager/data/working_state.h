// MORVEK's working state, shared by its screens for the whole run: the bulletin being worked
// on, the picker's mode, the number last entered, the result of the last lookup, the menu's
// count of live bulletins and its notice.
#pragma once

#include "common/records.h"

#include <optional>
#include <string>

enum class PickerMode { ListActive, ListDeleted };

extern BulletinRecord CurrentBulletin;
extern PickerMode CurrentPickerMode;
extern std::optional<int> ChosenNumber;  // none: no digit was entered
extern bool BulletinFound;
// The live bulletins counted when the main menu was last drawn; the user listing shows it.
extern int MenuBulletinCount;
// One line for the main menu to show the next time it is drawn (then emptied): where the text
// abandoned in Tessun was kept.
extern std::string MenuNotice;
