// The one copy of MORVEK's working state; see working_state.h.
#include "manager/data/working_state.h"

BulletinRecord CurrentBulletin;
PickerMode CurrentPickerMode = PickerMode::ListActive;
std::optional<int> ChosenNumber;
bool BulletinFound = false;
int MenuBulletinCount = 0;
std::string MenuNotice;
