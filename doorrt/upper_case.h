// The runtime's upper case: ASCII a-z become A-Z, every other byte (CP437 letters included)
// stays as it is.
#pragma once

#include <string>
#include <string_view>

char UpperCaseChar(char c);
std::string UpperCase(std::string_view text);
