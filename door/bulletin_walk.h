// The bulletin walk: every record of KIVOTA.DAT in record order, each one that is due for the
// caller shown as a page until the caller answers Enter, which records its tag.
#pragma once

#include "common/records.h"

void WalkBulletins(UserRecord& caller, const ColorRecord& colors);
