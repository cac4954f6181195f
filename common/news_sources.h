// What the news files are compiled from besides KIVOTA.DAT: the area switch in KIVQWK.CFG and
// the message areas in KIVQWK.DAT, both written by MORVEK's QWK area reference screen.
#pragma once

#include "common/records.h"

#include <vector>

// On when KIVQWK.CFG exists, its first line starts with "1", and KIVQWK.DAT exists.
bool AreaReferenceSwitchOn();
// Every record of KIVQWK.DAT in file order.
std::vector<QwkAreaRecord> ReadQwkAreas();
