// DORINFOx.DEF: line 4 the port ("COM1"), line 5 the rate ("2400 BAUD", "LOCAL"), lines 7 and
// 8 the caller's first and last name, 10 the graphics mode (0 ASCII, 1 ANSI), 11 the security
// level, 12 the minutes left. Lines 1 to 3 (board and sysop names), 6 and 9 are not used.
#include "doorrt/drop_files/text_drop_files.h"

#include "common/upper_case.h"
#include "doorrt/drop_files/drop_conversions.h"
#include "common/number_text.h"
#include "doorrt/supervision/sysop_notice.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/text_file.h"

namespace {

bool StartsWithDigit(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

// The rate is the text before " BAUD". ENiGMA writes the bare rate ("57600") instead; the
// digits a line without "BAUD" starts with (after blanks) are taken as the rate, so such a call
// is remote unless the rate is 0.
void ReadRateLine(DoorInfoRecord& info, std::string_view line) {
    const std::string upper = UpperCase(line);
    const size_t baud = upper.find("BAUD");
    if (baud == std::string::npos && StartsWithDigit(upper)) {
        const std::string_view rate = std::string_view(upper).substr(upper.find_first_not_of(' '));
        const size_t digits = std::min(rate.find_first_not_of("0123456789"), rate.size());
        info.BaudRate = uint32_t(IntegerOrZero(rate.substr(0, digits)));
        if (info.BaudRate == 0) info.LocalMode = true;
        return;
    }
    std::string_view rate;
    if (baud != std::string::npos && baud >= 1) rate = std::string_view(upper).substr(0, baud - 1);
    if (!rate.empty() && rate.front() == ' ') rate.remove_prefix(1);
    info.BaudRate = uint32_t(DropNumber(rate));
    if (rate == "LOCA" || rate == "LOCAL" || info.BaudRate == 0) info.LocalMode = true;
}

void ParseDorinfo(DoorInfoRecord& info, const DropLines& lines) {
    info.LocalMode = false;
    info.ComPort = DigitAt(lines.Line(4), 4);
    if (info.ComPort == 0) info.LocalMode = true;
    ReadRateLine(info, lines.Line(5));
    StoreText(info.FirstName, lines.Line(7), NameFieldLength);
    StoreText(info.LastName, lines.Line(8), NameFieldLength);
    // The file's 0 (ASCII) and 1 (ANSI) become 1 and 2; COLOR1 lifts the ANSI callers to 3,
    // the level at which colours are sent, for BBSes that write 1 for colour.
    info.Graphics = uint8_t(TrimmedDropNumber(lines.Line(10)) + 1 + (info.ColorOne ? 1 : 0));
    info.AccessLevel = uint16_t(TrimmedDropNumber(lines.Line(11)));
    info.TimeAllowed = DropMinutes(TrimmedDropNumber(lines.Line(12)));
}

bool DropFileThere(const std::string& name) {
    platform::TextFileReader file;
    if (!file.TryOpen(name)) return false;
    file.Close();
    return true;
}

}  // namespace

TextDropFile DorinfoDropFileIn(const std::string& directory, int node) {
    TextDropFile own = DorinfoDropFile(node);
    const TextDropFile first = DorinfoDropFile(1);
    if (node == 1 || DropFileThere(directory + own.file_name) ||
        !DropFileThere(directory + first.file_name))
        return own;
    TellSysop(platform::FullHostPath(directory + own.file_name) + " is not there: reading " +
              platform::FullHostPath(directory + first.file_name) + " for node " +
              std::to_string(node) +
              " (some BBSes, Magicka among them, write DORINFO1.DEF for every node)");
    return first;
}

TextDropFile DorinfoDropFile(int node) {
    const std::string name = "DORINFO" + std::to_string(node) + ".DEF";
    return {name, "", "Can't open " + name, 12, ParseDorinfo};
}
