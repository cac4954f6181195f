// The standard choice of a bulletin; see choose_bulletin.h.
#include "manager/choose_bulletin.h"

#include "manager/prompts.h"

bool ChooseBulletin(PickerMode mode) {
    CurrentPickerMode = mode;
    PickBulletin();
    ReadNumber(2);
    LocateBulletin();
    return ChosenNumber && BulletinFound;
}
