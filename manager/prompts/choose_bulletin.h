// The way the viewer, the tag, delete, undelete and extract screens let the sysop choose a
// bulletin: the picker in a mode, a two-digit number, and the lookup.
#pragma once

#include "manager/data/working_state.h"

#include <string_view>

// The opening of those screens: without KIVOTA.DAT the missing-file notice and false; else a
// clear screen with the screen's heading, and true.
bool OpenBulletinScreen(std::string_view heading, int indent);

// Sets the picker mode, lists, reads the number and looks it up; the line is left open. True
// when a number was entered and names a record the lookup accepted (BulletinFound), which is
// then in CurrentBulletin. The screen checks the record's Active itself.
bool ChooseBulletin(PickerMode mode);
