// The prompt under a bulletin page, "[R]e-Display [ENTER] Next", in the colours of a
// ColorRecord: the brackets in Box, the keys in TitleText, the words in MainText. The door
// sends it to the caller and the manager shows it on its own screen, each through its own way
// of writing coloured text; no line end.
#pragma once

#include "common/records.h"

#include <string_view>

using ColoredWrite = void (*)(int color, std::string_view cp437);

void WriteBulletinPrompt(const ColorRecord& colors, ColoredWrite write);
