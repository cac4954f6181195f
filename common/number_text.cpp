// Decimal values must fit a signed 32-bit integer; a hexadecimal value is a 32-bit pattern, so
// "$FFFFFFFF" is -1, as the 32-bit integers of the original run time read it.
#include "common/number_text.h"

namespace {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<int64_t> ReadHexDigits(std::string_view digits) {
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    uint32_t value = 0;
    for (char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0) return std::nullopt;
        value = value << 4 | uint32_t(digit);
    }
    return int64_t(int32_t(value));
}

std::optional<int64_t> ReadDecimalDigits(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    int64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > int64_t(INT32_MAX) + 1) return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<int32_t> ReadInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const bool hexadecimal = !text.empty() && text.front() == '$';
    const std::optional<int64_t> magnitude =
        hexadecimal ? ReadHexDigits(text.substr(1)) : ReadDecimalDigits(text);
    if (!magnitude) return std::nullopt;
    const int64_t value = negative ? -*magnitude : *magnitude;
    if (!hexadecimal && (value > INT32_MAX || value < INT32_MIN)) return std::nullopt;
    return int32_t(value);
}

int32_t IntegerOrZero(std::string_view text) { return ReadInteger(text).value_or(0); }
