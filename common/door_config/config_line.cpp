#include "common/door_config/config_line.h"

#include "common/door_config/bbs_type_codes.h"
#include "common/number_text.h"
#include "common/upper_case.h"
#include "platform/text/words.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr size_t WordLength = 80;

struct ConfigLine {
    std::string keyword;  // upper case
    std::string value;    // upper case, empty when the line has one word
    std::string rest;     // after the keyword, spaces trimmed, case kept
    std::string whole_rest;  // the same, not cut to 80 characters (a file path)
};

using KeywordAction = bool (*)(DoorSettings&, const ConfigLine&);

bool IsIgnored(std::string_view line) {
    if (line.empty() || line[0] == ';' || (line.size() > 1 && line[1] == ';')) return true;
    return line.find_first_not_of(' ') == std::string_view::npos;
}

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

ConfigLine SplitConfigLine(std::string_view line) {
    const std::vector<std::string_view> words = platform::Words(line, " ");
    ConfigLine parts;
    parts.keyword = UpperCase(words[0].substr(0, WordLength));
    if (words.size() > 1) parts.value = UpperCase(words[1].substr(0, WordLength));
    const size_t after_keyword = size_t(words[0].data() - line.data()) + words[0].size();
    parts.whole_rest = std::string(Trimmed(line.substr(after_keyword)));
    parts.rest = parts.whole_rest.substr(0, WordLength);
    return parts;
}

int32_t Number(const ConfigLine& line) {
    return IntegerOrZero(line.value);
}

bool SetBbsType(DoorSettings& settings, const ConfigLine& line) {
    if (line.value.empty()) return false;  // an empty keyword is a type's missing one
    for (const BbsTypeKeyword& type : BbsTypeKeywords()) {
        if (type.keyword == line.value) {
            settings.BbsType = type.code;
            return true;
        }
    }
    return false;
}

bool SetStatusLine(DoorSettings& settings, const ConfigLine& line) {
    if (line.value != "ON" && line.value != "OFF") return false;
    settings.StatusLine = line.value == "ON";
    return true;
}

std::string BbsTypeChoices() {
    std::string choices;
    for (const BbsTypeKeyword& type : BbsTypeKeywords())
        choices += (choices.empty() ? "" : ", ") + std::string(type.keyword);
    return "a BBS type (" + choices + ")";
}

std::string StatusChoices() { return "ON or OFF"; }

// Tested in this order; the first keyword that matches decides. Only BBSTYPE and STATUS can
// refuse their value, and say which values they take.
constexpr struct {
    std::string_view keyword;
    KeywordAction action;
    std::string (*choices)() = nullptr;
} Keywords[] = {
    {"QUIET", [](DoorSettings& settings, const ConfigLine&) { settings.Quiet = true; return true; }},
    {"FORCECOM", [](DoorSettings& settings, const ConfigLine& line) {
         settings.ComPort = uint8_t(Number(line));
         settings.ComPortForced = true;
         return true;
     }},
    {"COLOR", [](DoorSettings& settings, const ConfigLine&) { settings.LocalColor = true; return true; }},
    {"MONO", [](DoorSettings& settings, const ConfigLine&) { settings.LocalColor = false; return true; }},
    {"SYSOPFIRST", [](DoorSettings& settings, const ConfigLine& line) {
         StoreText(settings.SysopFirst, line.rest, NameFieldLength);
         return true;
     }},
    {"SYSOPLAST", [](DoorSettings& settings, const ConfigLine& line) {
         StoreText(settings.SysopLast, line.rest, NameFieldLength);
         return true;
     }},
    {"BBSNAME", [](DoorSettings& settings, const ConfigLine& line) {
         StoreText(settings.BbsName, line.rest, BbsNameFieldLength);
         return true;
     }},
    {"BBSTYPE", SetBbsType, BbsTypeChoices},
    {"STATUS", SetStatusLine, StatusChoices},
    {"MAXTIME", [](DoorSettings& settings, const ConfigLine& line) { settings.MaxTime = uint16_t(Number(line)); return true; }},
    {"INTERNAL", [](DoorSettings& settings, const ConfigLine&) { settings.UseFossil = false; return true; }},
    {"STATFORE", [](DoorSettings& settings, const ConfigLine& line) { settings.StatusFore = uint8_t(Number(line)); return true; }},
    {"STATBACK", [](DoorSettings& settings, const ConfigLine& line) { settings.StatusBack = uint8_t(Number(line)); return true; }},
    {"COLOR1", [](DoorSettings& settings, const ConfigLine&) { settings.ColorOne = true; return true; }},
    {"43LINE", [](DoorSettings& settings, const ConfigLine&) { settings.Lines43 = true; return true; }},
    {"COMPORT", [](DoorSettings& settings, const ConfigLine& line) {
         settings.ComPort = uint8_t(Number(line));
         settings.ComPortForced = false;
         return true;
     }},
    {"SOUNDBLASTER", [](DoorSettings& settings, const ConfigLine&) { settings.SoundBlaster = true; return true; }},
    {"SBINT", [](DoorSettings& settings, const ConfigLine& line) { settings.SbInterrupt = uint16_t(Number(line)); return true; }},
    {"SBADDR", [](DoorSettings& settings, const ConfigLine& line) { settings.SbAddress = uint16_t(Number(line)); return true; }},
    // A negative count is no limit, as 0 is.
    {"IDLELIMIT", [](DoorSettings& settings, const ConfigLine& line) { settings.IdleLimit = uint16_t(std::max(Number(line), 0)); return true; }},
    {"LOGFILE", [](DoorSettings& settings, const ConfigLine& line) { settings.LogFile = line.whole_rest; return true; }},
};

}  // namespace

void SetConfigDefaults(DoorSettings& settings) {
    settings = DoorSettings{};
}

ConfigLineOutcome ApplyConfigLine(DoorSettings& settings, std::string_view line, ConfigLineReport* report) {
    if (IsIgnored(line)) return ConfigLineOutcome::Ignored;
    const ConfigLine parts = SplitConfigLine(line);
    for (const auto& entry : Keywords) {
        if (parts.keyword != entry.keyword) continue;
        if (report) report->keyword = parts.keyword;
        if (entry.action(settings, parts)) return ConfigLineOutcome::Applied;
        if (report) {
            report->fault = parts.value.empty()
                                ? parts.keyword + " has no value: write " + entry.choices()
                                : parts.keyword + " " + parts.value + " is not " + entry.choices();
        }
        return ConfigLineOutcome::InvalidParameter;
    }
    return ConfigLineOutcome::Ignored;
}
