#include "doorrt/drop_files/drop_conversions.h"

#include "common/upper_case.h"
#include "common/number_text.h"

#include <algorithm>

namespace {

std::string_view WithoutLeadingSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return text;
}

std::string_view WithoutTrailingSpaces(std::string_view text) {
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::string_view WithoutDecimalPart(std::string_view number) {
    const size_t point = number.find('.');
    // "60.00" and "60." both become "60"; ".5" and "1.2.3" are kept whole, and their point then
    // makes the number read as 0.
    if (point == std::string_view::npos || point == 0) return number;
    const std::string_view decimals = number.substr(point + 1);
    const bool only_digits =
        std::all_of(decimals.begin(), decimals.end(), [](char c) { return c >= '0' && c <= '9'; });
    return only_digits ? number.substr(0, point) : number;
}

}  // namespace

int32_t DropNumber(std::string_view line) {
    const std::string_view number = WithoutTrailingSpaces(WithoutLeadingSpaces(line));
    return IntegerOrZero(WithoutDecimalPart(number));
}

int32_t TrimmedDropNumber(std::string_view line) {
    if (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    return DropNumber(WithoutTrailingSpaces(line));
}

uint8_t DigitAt(std::string_view line, size_t position) {
    // Position 0 is refused first, as position - 1 would wrap round.
    if (position == 0 || line.size() < position) return 0;
    const char c = line[position - 1];
    return c >= '0' && c <= '9' ? uint8_t(c - '0') : 0;
}

SplitName SplitA(std::string_view line) {
    const size_t space = line.find(' ');
    if (space == std::string_view::npos) return {std::string(line), {}};
    return {std::string(line.substr(0, space)), std::string(line.substr(space + 1))};
}

SplitName SplitB(std::string_view line, bool upper) {
    const auto converted = [upper](char c) { return upper ? UpperCaseChar(c) : c; };
    SplitName name;
    const size_t space = std::min(line.find(' '), line.size());
    for (char c : line.substr(0, space))
        name.first += converted(c);
    for (char c : line.substr(space)) {
        if (c != ' ') name.last += converted(c);
    }
    return name;
}

void StoreCallerName(DoorInfoRecord& info, const SplitName& caller) {
    StoreText(info.FirstName, caller.first, NameFieldLength);
    StoreText(info.LastName, caller.last, NameFieldLength);
}

int16_t DropMinutes(int32_t minutes) {
    // 99999 becomes 32767.
    return int16_t(std::clamp<int32_t>(minutes, INT16_MIN, INT16_MAX));
}
