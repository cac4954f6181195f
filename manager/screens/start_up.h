// MORVEK's command line and the two things it can do without the menu: the help screen and the
// purge of deleted bulletins.
#pragma once

#include "common/records.h"
#include "platform/dos/typed_file.h"

#include <string>
#include <vector>

enum class StartAction { Help, PurgeAfterQuestion, PurgeWithoutQuestion, Menu };

// Only the first argument counts, compared exactly, letter case included.
StartAction ChooseStartAction(const std::vector<std::string>& arguments);

// The help screen; the program ends after it without waiting for a key.
void ShowHelp();

// Removes the deleted bulletins from KIVOTA.DAT for good and closes the gaps, asking "Are Your
// Sure?" first when ask_first. Nothing happens when KIVOTA.DAT is missing.
void PurgeBulletins(bool ask_first);
// The purge itself on KIVOTA.DAT open under the exclusive lock: its live bulletins go to KIVOTA.DOT, which is renamed
// over KIVOTA.DAT. False when the rename failed; KIVOTA.DAT then still holds every bulletin and
// KIVOTA.DOT the purged set.
bool PurgeDeletedBulletins(const platform::TypedFile& bulletins);
// The copy of a live bulletin that the purge keeps: line 200, never part of the text, becomes
// "/S", the end mark of a text of 199 lines; every other byte is kept, every-logon included.
BulletinRecord PurgedCopy(const BulletinRecord& record);
