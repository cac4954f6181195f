#include "common/upper_case.h"

char UpperCaseChar(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = UpperCaseChar(c);
    return upper;
}
