// A bulletin's posting date as every screen and news file shows it: MM-DD-YY, each part two
// digits. The record keeps the year minus 1900 (93, 100, 126); only its last two digits are
// shown, so 2000 reads 00 and 2026 reads 26.
#pragma once

#include "common/records.h"

#include <string>

std::string PostingDateText(const BulletinRecord& bulletin);
