/*
 * Answers questions about a BBS type code from a table indexed by that code, checking the range
 * before each lookup.
 */
#include "doorrt/bbs_types.h"

namespace {

// A row's position is its code, so the placeholder for 6 must stay: without it RBBS 16+ would
// slide from 7 to 6.
constexpr struct {
    std::string_view name;
    std::string_view drop_file;
} BbsTypes[HighestBbsType + 1] = {
    {"Maint", "n/a"},          {"Local", "n/a"},        {"Sysop", "n/a"},
    {"QBBS", "DORINFOx.DEF"},  {"PCBoard 12", "PCBOARD.SYS"}, {"WWIV", "CHAIN.TXT"},
    {"n/a", ""},               {"RBBS 16+", "DORINFOx.DEF"},  {"Phoenix", "INFO.BBS"},
    {"Wildcat", "CALLINFO.BBS"}, {"PCBoard 14", "PCBOARD.SYS"}, {"DOORSYS", "DOOR.SYS"},
    {"Spitfire", "SFDOORS.DAT"}, {"2am-bbs", "JUMPER.DAT"},   {"DOOR32", "DOOR32.SYS"},
};

}  // namespace

std::string_view BbsTypeName(uint8_t code) {
    return code <= HighestBbsType ? BbsTypes[code].name : "n/a";
}

std::string_view BbsTypeDropFileName(uint8_t code) {
    return code <= HighestBbsType ? BbsTypes[code].drop_file : "";
}

bool BbsTypeReadsDropFile(uint8_t code) {
    return code > SysopBbsType && code <= HighestBbsType && code != 6;
}
