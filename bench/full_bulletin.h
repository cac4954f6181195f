// A bulletin as large as a record holds: 199 lines of text of 55 to 74 characters and the "/s"
// that ends it, the size the news files and the script commands are measured at.
#pragma once

#include "common/records.h"

#include <cstdint>
#include <string>

namespace bench {

constexpr size_t FullBulletinLines = 199;

inline BulletinRecord FullBulletin(int64_t number, int16_t tag) {
    BulletinRecord bulletin;
    bulletin.Active = 1;
    bulletin.Tag = tag;
    bulletin.PostedMonth = uint16_t(1 + number % 12);
    bulletin.PostedDay = uint16_t(1 + number % 28);
    bulletin.PostedYear = 126;
    bulletin.Title.SetText("Board news number " + std::to_string(number) + " for every caller");
    for (size_t line = 0; line < FullBulletinLines; ++line) {
        std::string text =
            "Line " + std::to_string(line + 1) + " of bulletin " + std::to_string(number) + ": ";
        text.resize(BulletinLineLength - line % 20, char('a' + line % 26));
        bulletin.Lines[line].SetText(text);
    }
    bulletin.Lines[FullBulletinLines].SetText("/s");
    return bulletin;
}

}  // namespace bench
