// Colours on both ends: the PC text colours 0-15 (backgrounds 0-7) on the local screen and
// their ANSI SGR sequences to the caller. Callers without ANSI graphics get no colour at all,
// and the local screen then keeps its colours too.
#pragma once

#include <cstdint>

void DoorSetFore(uint16_t color);
// Backgrounds 8-15 stand for 0-7, as on the PC where the fourth bit is blink or bright.
void DoorSetBack(uint16_t color);

// The local screen only. The colour is always remembered in LocalFore / LocalBack; it is shown
// only while DoorInfo.LocalColor is on (a monochrome local screen keeps its grey).
void SetLocalFore(uint16_t color);
void SetLocalBack(uint16_t color);
