// The header before the first bulletin page of a run: the banner, the KIVOTA logo drawn with
// single-line box characters and the "Processing" dots.
#pragma once

void ShowDoorHeader();
