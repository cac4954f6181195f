// The number rule of the configuration file and the drop files: an optional "+" or "-", then
// decimal digits, or "$" and hexadecimal digits, with nothing before or after. Values are read
// into 32 bits; the fields that receive them keep their own low bits (a byte field the low 8).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The number the text holds, or nothing when the text is not a number in the rule above
// (empty, a stray character, a decimal value outside 32 bits).
std::optional<int32_t> ReadInteger(std::string_view text);

// ReadInteger, with 0 for a text that is not a number.
int32_t IntegerOrZero(std::string_view text);
