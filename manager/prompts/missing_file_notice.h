// The "File Not Found" notice and the "Hit Enter" pause it ends with.
#pragma once

#include <string_view>

// "File Not Found: " and the name, the tone twice, and a wait for one key.
void ShowMissingFile(std::string_view file_name, int frequency_hz, int duration_ms);
// The "[", 0xFE, " Hit Enter ", 0xFE, "]" prompt at the cursor, then a wait for any one key.
void HitEnterPause();
