// The standard choice of a bulletin; see choose_bulletin.h.
#include "manager/prompts/choose_bulletin.h"

#include "manager/prompts/prompts.h"

#include "common/data_files.h"
#include "platform/screen/console.h"

// A screen opens first and goes on only when the data file exists; the choice then passes through
// shared state, each step reading what the one before left.
bool OpenBulletinScreen(std::string_view heading, int indent) {
    if (!FileExists(BulletinFileName)) {
        ShowMissingFile(BulletinFileName, 500, 500);
        return false;
    }
    platform::ClrScr();
    ScreenHeading(heading, indent);
    return true;
}

bool ChooseBulletin(PickerMode mode) {
    Session().CurrentPickerMode = mode;
    PickBulletin();
    ReadNumber(2);
    LocateBulletin();
    return Session().ChosenNumber && Session().BulletinFound;
}
