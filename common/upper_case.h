// Upper case as the DOS run time knows it: ASCII a-z become A-Z, every other byte (CP437
// letters included) stays as it is. The door and MORVEK both store caller names this way.
#pragma once

#include <string>
#include <string_view>

char UpperCaseChar(char c);
std::string UpperCase(std::string_view text);
