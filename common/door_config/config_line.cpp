#include "common/door_config/config_line.h"

#include "common/door_config/bbs_type_codes.h"
#include "common/number_text.h"
#include "common/upper_case.h"
#include "platform/text/words.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr size_t WordLength = 80;

struct ConfigLine {
    std::string keyword;     // upper case
    std::string value;       // upper case, empty when the line has one word
    std::string rest;        // after the keyword, spaces trimmed, case kept
    std::string whole_rest;  // the same, not cut to 80 characters (a file path)
};

using KeywordAction = bool (*)(DoorSettings&, const ConfigLine&);

// Besides the file's own comment rule (";" as the first or second character), a first word that
// begins with ";" is taken for a comment too, so an indented comment draws no notice.
bool IsIgnored(std::string_view line) {
    if (line.empty() || line[0] == ';' || (line.size() > 1 && line[1] == ';')) return true;
    const size_t first = line.find_first_not_of(' ');
    return first == std::string_view::npos || line[first] == ';';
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

// Read only once the value is known to be a number (see ApplyConfigLine).
int32_t Number(const ConfigLine& line) { return IntegerOrZero(line.value); }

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

// ON or OFF into the setting; false for any other value.
bool SetOnOff(bool& setting, const ConfigLine& line) {
    if (line.value != "ON" && line.value != "OFF") return false;
    setting = line.value == "ON";
    return true;
}

std::string BbsTypeChoices() {
    std::string choices;
    for (const BbsTypeKeyword& type : BbsTypeKeywords())
        choices += (choices.empty() ? "" : ", ") + std::string(type.keyword);
    return "a BBS type (" + choices + ")";
}

std::string OnOffChoices() { return "ON or OFF"; }

// The values that make sense for a number keyword. Others are still stored as the format says
// (a byte field keeps the low 8 bits); only a check of the file points them out.
struct NumberRange {
    int32_t lowest;
    int32_t highest;
};

std::string NumberChoices(NumberRange range) {
    return "a number from " + std::to_string(range.lowest) + " to " + std::to_string(range.highest);
}

// The emulated PC has COM1 to COM4; 0 is no port.
constexpr NumberRange PortNumbers{0, 4};
constexpr NumberRange PcColors{0, 15};
constexpr NumberRange Words16{0, 65535};

// Tested in this order; the first keyword that matches decides. BBSTYPE, STATUS and SYSOPSHELL
// refuse a value that is not one of theirs and say which they take; a number keyword refuses a value
// that is not a number.
constexpr struct {
    std::string_view keyword;
    KeywordAction action;
    std::string (*choices)() = nullptr;
    std::optional<NumberRange> number = std::nullopt;
} Keywords[] = {
    {"QUIET",
     [](DoorSettings& settings, const ConfigLine&) {
         settings.Quiet = true;
         return true;
     }},
    {"FORCECOM",
     [](DoorSettings& settings, const ConfigLine& line) {
         settings.ComPort = uint8_t(Number(line));
         settings.ComPortForced = true;
         return true;
     },
     nullptr, PortNumbers},
    {"COLOR",
     [](DoorSettings& settings, const ConfigLine&) {
         settings.LocalColor = true;
         return true;
     }},
    {"MONO",
     [](DoorSettings& settings, const ConfigLine&) {
         settings.LocalColor = false;
         return true;
     }},
    {"SYSOPFIRST",
     [](DoorSettings& settings, const ConfigLine& line) {
         StoreText(settings.SysopFirst, line.rest, NameFieldLength);
         return true;
     }},
    {"SYSOPLAST",
     [](DoorSettings& settings, const ConfigLine& line) {
         StoreText(settings.SysopLast, line.rest, NameFieldLength);
         return true;
     }},
    {"BBSNAME",
     [](DoorSettings& settings, const ConfigLine& line) {
         StoreText(settings.BbsName, line.rest, BbsNameFieldLength);
         return true;
     }},
    {"BBSTYPE", SetBbsType, BbsTypeChoices},
    {"STATUS",
     [](DoorSettings& settings, const ConfigLine& line) {
         return SetOnOff(settings.StatusLine, line);
     },
     OnOffChoices},
    {"MAXTIME",
     [](DoorSettings& settings, const ConfigLine& line) {
         settings.MaxTime = uint16_t(Number(line));
         return true;
     },
     nullptr, Words16},
    {"INTERNAL",
     [](DoorSettings& settings, const ConfigLine&) {
         settings.UseFossil = false;
         return true;
     }},
    {"STATFORE",
     [](DoorSettings& settings, const ConfigLine& line) {
         settings.StatusFore = uint8_t(Number(line));
         return true;
     },
     nullptr, PcColors},
    {"STATBACK",
     [](DoorSettings& settings, const ConfigLine& line) {
         settings.StatusBack = uint8_t(Number(line));
         return true;
     },
     nullptr, PcColors},
    {"COLOR1",
     [](DoorSettings& settings, const ConfigLine&) {
         settings.ColorOne = true;
         return true;
     }},
    {"43LINE",
     [](DoorSettings& settings, const ConfigLine&) {
         settings.Lines43 = true;
         return true;
     }},
    {"COMPORT",
     [](DoorSettings& settings, const ConfigLine& line) {
         settings.ComPort = uint8_t(Number(line));
         settings.ComPortForced = false;
         return true;
     },
     nullptr, PortNumbers},
    {"SOUNDBLASTER",
     [](DoorSettings& settings, const ConfigLine&) {
         settings.SoundBlaster = true;
         return true;
     }},
    {"SBINT",
     [](DoorSettings& settings, const ConfigLine& line) {
         settings.SbInterrupt = uint16_t(Number(line));
         return true;
     },
     nullptr, NumberRange{0, 15}},
    {"SBADDR",
     [](DoorSettings& settings, const ConfigLine& line) {
         settings.SbAddress = uint16_t(Number(line));
         return true;
     },
     nullptr, Words16},
    // A negative count is no limit, as 0 is.
    {"IDLELIMIT",
     [](DoorSettings& settings, const ConfigLine& line) {
         settings.IdleLimit = uint16_t(std::max(Number(line), 0));
         return true;
     },
     nullptr, Words16},
    {"LOGFILE",
     [](DoorSettings& settings, const ConfigLine& line) {
         settings.LogFile = line.whole_rest;
         return true;
     }},
    {"SYSOPSHELL",
     [](DoorSettings& settings, const ConfigLine& line) {
         return SetOnOff(settings.SysopShell, line);
     },
     OnOffChoices},
};

// Edits (a letter added, dropped or changed) from one word to the other.
size_t EditDistance(std::string_view from, std::string_view to) {
    std::vector<size_t> row(to.size() + 1);
    for (size_t column = 0; column < row.size(); ++column)
        row[column] = column;
    for (size_t i = 1; i <= from.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= to.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min(
                {row[j] + 1, row[j - 1] + 1, diagonal + (from[i - 1] == to[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[to.size()];
}

// A misspelt keyword is named with the one it most likely stands for; anything further off is
// answered with the whole list.
std::string UnknownKeywordFault(std::string_view keyword) {
    constexpr size_t LikelyTypo = 2;
    std::string_view nearest;
    size_t nearest_distance = LikelyTypo + 1;
    std::string every_keyword;
    for (const auto& entry : Keywords) {
        const size_t distance = EditDistance(keyword, entry.keyword);
        if (distance < nearest_distance) {
            nearest = entry.keyword;
            nearest_distance = distance;
        }
        every_keyword += (every_keyword.empty() ? "" : ", ") + std::string(entry.keyword);
    }
    const std::string fault =
        std::string(keyword) + " is not a keyword of the file; the line is ignored: ";
    if (!nearest.empty()) return fault + "did you mean " + std::string(nearest) + "?";
    return fault + "correct it or make it a comment (the keywords are " + every_keyword + ")";
}

}  // namespace

void SetConfigDefaults(DoorSettings& settings) { settings = DoorSettings{}; }

std::string ConfigLineKeyword(std::string_view line) {
    return IsIgnored(line) ? std::string() : SplitConfigLine(line).keyword;
}

ConfigLineOutcome ApplyConfigLine(DoorSettings& settings, std::string_view line,
                                  ConfigLineReport* report) {
    ConfigLineReport unused;
    ConfigLineReport& said = report ? *report : unused;
    if (IsIgnored(line)) return ConfigLineOutcome::Ignored;
    const ConfigLine parts = SplitConfigLine(line);
    said.keyword = parts.keyword;
    const auto entry = std::ranges::find(Keywords, parts.keyword,
                                         &std::remove_cvref_t<decltype(Keywords[0])>::keyword);
    if (entry == std::end(Keywords)) {
        said.fault = UnknownKeywordFault(parts.keyword);
        return ConfigLineOutcome::UnknownKeyword;
    }
    const std::string choices = entry->number    ? NumberChoices(*entry->number)
                                : entry->choices ? entry->choices()
                                                 : "";
    const std::string faulty = parts.value.empty()
                                   ? parts.keyword + " has no value: write " + choices
                                   : parts.keyword + " " + parts.value + " is not " + choices;
    if (entry->number) {
        const std::optional<int32_t> number = ReadInteger(parts.value);
        if (!number) {
            said.fault = faulty;
            return ConfigLineOutcome::InvalidParameter;
        }
        if (*number < entry->number->lowest || *number > entry->number->highest)
            said.advice =
                parts.keyword + " " + parts.value + " is outside its range: write " + choices;
    }
    if (entry->action(settings, parts)) return ConfigLineOutcome::Applied;
    said.fault = faulty;
    return ConfigLineOutcome::InvalidParameter;
}
