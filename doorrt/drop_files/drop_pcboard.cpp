// PCBoard 12 keeps the rate as text at 10-11 ("12", "24", "96", "19", "L" for local), the name
// at 14-38, the graphics flag at 57 and three BASIC singles at 72, 76 and 80 whose sum A + B -
// C is the caller's seconds left; it names no port. PCBoard 14 keeps the graphics flag at 11,
// the rate at 13-17, the first name at 25-39, the full name at 84-108, the minutes left as a
// little-endian word at 109 and the port digit at 125.
#include "doorrt/drop_files/pcboard_drop_files.h"

#include "doorrt/drop_files/drop_conversions.h"
#include "doorrt/drop_files/mbf_single.h"

#include <algorithm>
#include <cmath>

namespace {

std::string_view Field(PcboardRecord record, size_t offset, size_t length) {
    return {reinterpret_cast<const char*>(record.data()) + offset, length};
}

bool IsBlankOrNul(char c) { return c == ' ' || c == '\0'; }

uint16_t Pcboard12Rate(std::string_view rate) {
    if (rate == "12") return 1200;
    if (rate == "19") return 19200;
    switch (rate[0]) {
        case '2':
            return 2400;
        case '4':
            return 4800;
        case '9':
            return 9600;
        default:
            return 300;
    }
}

// The whole part of each single (toward zero); the minutes are rounded with halves away from
// zero and held in a byte, at most 255.
int16_t Pcboard12Minutes(PcboardRecord record) {
    const auto whole = [record](size_t offset) {
        return std::trunc(DecodeMbfSingle(record.subspan(offset).first<4>()));
    };
    const double minutes = std::round((whole(72) + whole(76) - whole(80)) / 60.0);
    // A garbage record can hold any single; clamping keeps the conversion defined.
    const double clamped = std::clamp(minutes, double(INT32_MIN), 255.0);
    return int16_t(uint8_t(int64_t(clamped)));
}

void ParsePcboard12(DoorInfoRecord& info, PcboardRecord record) {
    const std::string_view rate = Field(record, 10, 2);
    info.BaudRate = Pcboard12Rate(rate);
    info.LocalMode = rate[0] == 'L';
    const std::string_view name = Field(record, 14, 25);
    const size_t gap = size_t(std::find_if(name.begin(), name.end(), IsBlankOrNul) - name.begin());
    StoreText(info.FirstName, name.substr(0, gap), NameFieldLength);
    std::string last;
    for (char c : name.substr(gap)) {
        if (!IsBlankOrNul(c)) last += c;
    }
    StoreText(info.LastName, last, NameFieldLength);
    info.Graphics = record[57] == '0' ? 1 : 3;
    info.TimeAllowed = Pcboard12Minutes(record);
    info.AccessLevel = 0;
}

// Blanks and NULs go from both ends, but never the last character.
std::string_view TrimmedKeepingOne(std::string_view text) {
    while (text.size() > 1 && IsBlankOrNul(text.front()))
        text.remove_prefix(1);
    while (text.size() > 1 && IsBlankOrNul(text.back()))
        text.remove_suffix(1);
    return text;
}

void ParsePcboard14(DoorInfoRecord& info, PcboardRecord record) {
    std::string_view rate = Field(record, 13, 5);
    while (!rate.empty() && rate.back() == ' ')
        rate.remove_suffix(1);
    info.BaudRate = uint32_t(DropNumber(rate));
    info.ComPort = DigitAt(Field(record, 125, 1), 1);
    if (info.BaudRate == 0) info.ComPort = 0;
    StoreText(info.FirstName, TrimmedKeepingOne(Field(record, 25, 15)), NameFieldLength);
    const std::string_view full_name = Field(record, 84, 25);
    const size_t space = full_name.find(' ');
    const std::string_view last =
        space == std::string_view::npos ? full_name : full_name.substr(space + 1);
    StoreText(info.LastName, TrimmedKeepingOne(last), NameFieldLength);
    info.Graphics = record[11] == 'Y' ? 3 : 1;
    info.TimeAllowed = int16_t(record[109] | record[110] << 8);
    info.AccessLevel = 50;
    info.LocalMode = info.BaudRate == 0 || info.ComPort == 0;
}

}  // namespace

const PcboardDropFile Pcboard12DropFile{"PCBOARD.SYS", "Can't read system file PCBOARD.SYS",
                                        ParsePcboard12};
const PcboardDropFile Pcboard14DropFile{"PCBoard.Sys", "... Unable to open pcboard.sys file...",
                                        ParsePcboard14};
