// MORVEK's working state for one run, shared by its screens: the bulletin being worked on, the
// picker's mode, the number last entered, the result of the last lookup, the menu's count of
// live bulletins and its notice, and KIVOTA.USR as the user editor holds it (caller_file.h).
// It is one object, built afresh at the start of a run, so nothing of an earlier run stays.
#pragma once

#include "common/records.h"
#include "platform/dos/typed_file.h"

#include <optional>
#include <string>

enum class PickerMode { ListActive, ListDeleted };

struct ManagerSession {
    BulletinRecord CurrentBulletin;
    PickerMode CurrentPickerMode = PickerMode::ListActive;
    std::optional<int> ChosenNumber;  // none: no digit was entered
    bool BulletinFound = false;
    // The live bulletins counted when the main menu was last drawn; the user listing shows it.
    int MenuBulletinCount = 0;
    // One line for the main menu to show the next time it is drawn (then emptied): where the
    // text abandoned in Tessun was kept.
    std::string MenuNotice;
    platform::TypedFile CallerFile;
    UserRecord WorkingCaller;
};

// A fresh session for the run that starts (the earlier one ends: its caller file is closed).
void StartManagerSession();
// The session of the run under way; one is started at the first use.
ManagerSession& Session();
