/*
 * Applies one configuration line to the settings. ApplyConfigLine drops blank and comment lines,
 * has SplitConfigLine cut the rest into keyword, value and remaining text, then runs the action of
 * the matching row in Keywords. An action returns false to refuse its value, and the row's choices
 * function then supplies the wording of the fault. SetConfigDefaults has to run before the first
 * line, because a line changes only the settings its own keyword governs.
 */
#include "doorrt/config/config_line.h"

#include "common/upper_case.h"
#include "doorrt/config/bbs_types.h"
#include "doorrt/output/number_text.h"
#include "platform/screen/pc_colors.h"
#include "platform/text/words.h"

#include <algorithm>
#include <vector>

using namespace platform::pc_color;

namespace {

constexpr size_t WordLength = 80;

struct ConfigLine {
    std::string keyword;  // upper case
    std::string value;    // upper case, empty when the line has one word
    std::string rest;     // after the keyword, spaces trimmed, case kept
    std::string whole_rest;  // the same, not cut to 80 characters (a file path)
};

using KeywordAction = bool (*)(DoorInfoRecord&, const ConfigLine&);

// The second-character test also catches a comment indented by one space; with two spaces before
// it, ";" begins a keyword instead.
bool IsIgnored(std::string_view line) {
    if (line.empty() || line[0] == ';' || (line.size() > 1 && line[1] == ';')) return true;
    return line.find_first_not_of(' ') == std::string_view::npos;
}

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    // Text of spaces only has no first character to cut from, so it yields an empty view.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Needs a line with at least one character that is not a space, because words[0] is read
// unchecked; IsIgnored filters out the others first.
ConfigLine SplitConfigLine(std::string_view line) {
    const std::vector<std::string_view> words = platform::Words(line, " ");
    ConfigLine parts;
    parts.keyword = UpperCase(words[0].substr(0, WordLength));
    if (words.size() > 1) parts.value = UpperCase(words[1].substr(0, WordLength));
    // The words are views into the line, so the pointer difference is the keyword's offset. For "
    // BBSNAME  My Board" it is 2, plus 7 for the keyword gives 9, and trimming from there leaves
    // "My Board". The uncut word length is used, so an overlong keyword doesn't spill into the
    // rest.
    const size_t after_keyword = size_t(words[0].data() - line.data()) + words[0].size();
    parts.whole_rest = std::string(Trimmed(line.substr(after_keyword)));
    parts.rest = parts.whole_rest.substr(0, WordLength);
    return parts;
}

int32_t Number(const ConfigLine& line) {
    return IntegerOrZero(line.value);
}

// The value must equal a whole keyword; an unknown one leaves BbsType as it was and reports
// failure. Types whose keywords are both empty can't be chosen here.
bool SetBbsType(DoorInfoRecord& info, const ConfigLine& line) {
    if (line.value.empty()) return false;  // an empty keyword is a type's missing one
    for (const BbsType& type : BbsTypes()) {
        if (std::ranges::find(type.keywords, line.value) != type.keywords.end()) {
            info.BbsType = type.code;
            return true;
        }
    }
    return false;
}

bool SetStatusLine(DoorInfoRecord& info, const ConfigLine& line) {
    // Both accepted words are checked before the assignment, so a bad value doesn't switch the
    // status line off.
    if (line.value != "ON" && line.value != "OFF") return false;
    info.StatusLine = line.value == "ON";
    return true;
}

// Builds the list from the type table, so a new keyword appears in the notice without a change
// here. QUICK and RBBS are listed separately although they choose the same type.
std::string BbsTypeChoices() {
    std::string choices;
    for (const BbsType& type : BbsTypes())
        for (std::string_view keyword : type.keywords)
            if (!keyword.empty()) choices += (choices.empty() ? "" : ", ") + std::string(keyword);
    return "a BBS type (" + choices + ")";
}

std::string StatusChoices() { return "ON or OFF"; }

// Tested in this order; the first keyword that matches decides. Only BBSTYPE and STATUS can
// refuse their value, and say which values they take.
constexpr struct {
    std::string_view keyword;
    KeywordAction action;
    // May stay null only for an action that always returns true: ApplyConfigLine calls it without
    // a check after a refusal.
    std::string (*choices)() = nullptr;
} Keywords[] = {
    {"QUIET", [](DoorInfoRecord& info, const ConfigLine&) { info.Quiet = true; return true; }},
    {"FORCECOM", [](DoorInfoRecord& info, const ConfigLine& line) {
         // Only the low 8 bits are kept, so a parsed 257 selects port 1 and 256 gives 0, which
         // means no port.
         info.ComPort = uint8_t(Number(line));
         info.ComPortForced = true;
         return true;
     }},
    {"COLOR", [](DoorInfoRecord& info, const ConfigLine&) { info.LocalColor = true; return true; }},
    {"MONO", [](DoorInfoRecord& info, const ConfigLine&) { info.LocalColor = false; return true; }},
    {"SYSOPFIRST", [](DoorInfoRecord& info, const ConfigLine& line) {
         StoreText(info.SysopFirst, line.rest, NameFieldLength);
         return true;
     }},
    {"SYSOPLAST", [](DoorInfoRecord& info, const ConfigLine& line) {
         StoreText(info.SysopLast, line.rest, NameFieldLength);
         return true;
     }},
    {"BBSNAME", [](DoorInfoRecord& info, const ConfigLine& line) {
         StoreText(info.BbsName, line.rest, BbsNameFieldLength);
         return true;
     }},
    {"BBSTYPE", SetBbsType, BbsTypeChoices},
    {"STATUS", SetStatusLine, StatusChoices},
    {"MAXTIME", [](DoorInfoRecord& info, const ConfigLine& line) { info.MaxTime = uint16_t(Number(line)); return true; }},
    {"INTERNAL", [](DoorInfoRecord& info, const ConfigLine&) { info.UseFossil = false; return true; }},
    {"STATFORE", [](DoorInfoRecord& info, const ConfigLine& line) { info.StatusFore = uint8_t(Number(line)); return true; }},
    {"STATBACK", [](DoorInfoRecord& info, const ConfigLine& line) { info.StatusBack = uint8_t(Number(line)); return true; }},
    {"COLOR1", [](DoorInfoRecord& info, const ConfigLine&) { info.ColorOne = true; return true; }},
    {"43LINE", [](DoorInfoRecord& info, const ConfigLine&) { info.Lines43 = true; return true; }},
    {"COMPORT", [](DoorInfoRecord& info, const ConfigLine& line) {
         info.ComPort = uint8_t(Number(line));
         info.ComPortForced = false;
         return true;
     }},
    {"SOUNDBLASTER", [](DoorInfoRecord& info, const ConfigLine&) { info.SoundBlaster = true; return true; }},
    {"SBINT", [](DoorInfoRecord& info, const ConfigLine& line) { info.SbInterrupt = uint16_t(Number(line)); return true; }},
    {"SBADDR", [](DoorInfoRecord& info, const ConfigLine& line) { info.SbAddress = uint16_t(Number(line)); return true; }},
    // A negative count is no limit, as 0 is.
    {"IDLELIMIT", [](DoorInfoRecord& info, const ConfigLine& line) { info.IdleLimit = uint16_t(std::max(Number(line), 0)); return true; }},
    {"LOGFILE", [](DoorInfoRecord& info, const ConfigLine& line) { info.LogFile = line.whole_rest; return true; }},
};

}  // namespace

// Resets the configurable settings only; Node, DropPath, the caller facts and the run state keep
// their values.
void SetConfigDefaults(DoorInfoRecord& info) {
    info.MaxTime = 999;
    info.Quiet = false;
    info.LocalColor = true;
    info.ComPort = 1;
    info.ComPortForced = false;
    info.SysopFirst = "KORRE";
    info.SysopLast = "DALSO";
    info.BbsName = "The Not-Yet-Named bbs";
    // The number is LocalBbsType, so a file without BBSTYPE gives a local logon.
    info.BbsType = 1;
    info.StatusFore = Black;
    info.StatusBack = LightGray;
    info.StatusLine = true;
    info.ColorOne = false;
    info.Lines43 = false;
    info.UseFossil = true;
    info.SoundBlaster = false;
    info.SbInterrupt = 7;
    info.SbAddress = 0x220;
    info.IdleLimit = 0;
    // Without this, a second read could keep the log file named by the first.
    info.LogFile.clear();
}

ConfigLineOutcome ApplyConfigLine(DoorInfoRecord& info, std::string_view line, ConfigLineReport* report) {
    if (IsIgnored(line)) return ConfigLineOutcome::Ignored;
    const ConfigLine parts = SplitConfigLine(line);
    for (const auto& entry : Keywords) {
        // Whole keywords are compared, so COLOR1 passes the COLOR row and reaches its own.
        if (parts.keyword != entry.keyword) continue;
        // Set before the action runs, so a refused line is also known by its keyword.
        if (report) report->keyword = parts.keyword;
        if (entry.action(info, parts)) return ConfigLineOutcome::Applied;
        if (report) {
            // Tells a missing value from a wrong one: "STATUS" alone gives "STATUS has no value:
            // write ON or OFF", and "STATUS YES" gives "STATUS YES is not ON or OFF".
            report->fault = parts.value.empty()
                                ? parts.keyword + " has no value: write " + entry.choices()
                                : parts.keyword + " " + parts.value + " is not " + entry.choices();
        }
        return ConfigLineOutcome::InvalidParameter;
    }
    // An unknown keyword ends like a comment line, with the report left untouched, so the caller
    // can't tell them apart.
    return ConfigLineOutcome::Ignored;
}
