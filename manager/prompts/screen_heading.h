// A screen's title line, as every MORVEK screen starts.
#pragma once

#include <string_view>

// A screen's title line: indent blanks, 0xC4 0xCD 0xCD, the title in yellow, 0xCD 0xCD 0xC4.
void ScreenHeading(std::string_view title, int indent);
