// One bulletin as the caller sees it: the read mode and posting date, the title in a box with
// its shadow, the text in a box 79 columns wide, the optional "Read This" countdown and the
// prompt for re-display or the next bulletin. Colours come from KIVOTA.CLR.
#pragma once

#include "common/records.h"

void ShowBulletinPage(const BulletinRecord& bulletin, const ColorRecord& colors);
// The page again and again until the caller answers Enter; "R" or "r" repeats it, every other
// key is ignored without echo.
void ShowBulletinUntilAcknowledged(const BulletinRecord& bulletin, const ColorRecord& colors);
