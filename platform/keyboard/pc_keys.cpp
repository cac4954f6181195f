// Scan codes of the PC/AT keyboard in scan-code set 1 as the BIOS reports them. The keys are
// numbered row by row from the top left, so each row of the table is one run of codes.
#include "platform/keyboard/pc_keys.h"

#include "platform/screen/control_characters.h"

#include <array>
#include <string_view>
#include <utility>

namespace platform {

namespace {

// One row of keys: the characters without and with Shift, and the scan code of the first key.
struct KeyRow {
    std::string_view plain;
    std::string_view shifted;
    uint8_t first_scan;
};

constexpr std::array<KeyRow, 4> KeyRows = {{
    {"1234567890-=", "!@#$%^&*()_+", 0x02},
    {"qwertyuiop[]", "QWERTYUIOP{}", 0x10},
    {"asdfghjkl;'`", "ASDFGHJKL:\"~", 0x1E},
    {"\\zxcvbnm,./", "|ZXCVBNM<>?", 0x2B},
}};

constexpr uint8_t SpaceScan = 0x39;
// Alt+1 to Alt+= do not repeat the plain keys' codes: the BIOS gives them 0x78 to 0x83.
constexpr uint8_t AltDigitRowScan = 0x78;

std::optional<uint8_t> ScanOfCharacter(uint8_t character) {
    for (const KeyRow& row : KeyRows) {
        for (const std::string_view keys : {row.plain, row.shifted}) {
            const size_t index = keys.find(char(character));
            if (index != std::string_view::npos) return uint8_t(row.first_scan + index);
        }
    }
    return std::nullopt;
}

}  // namespace

BiosKey TypedKey(uint8_t character) {
    switch (character) {
        case 0:
            return BiosKey{0, 0x03};  // Ctrl+2 (Ctrl+@), which the BIOS reports as 0300h
        case control::Backspace:
            return BiosKey{control::Backspace, scan::Backspace};
        case control::Tab:
            return BiosKey{control::Tab, scan::Tab};
        case control::LineFeed:
            return BiosKey{control::LineFeed, scan::Enter};  // Ctrl+Enter
        case control::CarriageReturn:
            return BiosKey{control::CarriageReturn, scan::Enter};
        case control::Escape:
            return BiosKey{control::Escape, scan::Escape};
        case ' ':
            return BiosKey{' ', SpaceScan};
        default:
            break;
    }
    if (character >= 1 && character <= 26) {  // Ctrl+letter
        return BiosKey{character, ScanOfCharacter(uint8_t('a' + character - 1)).value_or(0)};
    }
    return BiosKey{character, ScanOfCharacter(character).value_or(0)};
}

std::optional<BiosKey> AltKey(uint8_t character) {
    const std::optional<uint8_t> scan_code = ScanOfCharacter(character);
    if (!scan_code) return std::nullopt;
    const bool letter = (character | 0x20) >= 'a' && (character | 0x20) <= 'z';
    const bool digit = character >= '0' && character <= '9';
    if (letter) return ExtendedKey(*scan_code);
    if (digit) return ExtendedKey(uint8_t(AltDigitRowScan + *scan_code - KeyRows[0].first_scan));
    return std::nullopt;
}

}  // namespace platform
