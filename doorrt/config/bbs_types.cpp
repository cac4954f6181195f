/*
 * Keeps one table row per BBS type and answers lookups by code from it. The name and drop-file
 * queries go through FindBbsType and turn its nullptr into their fallback answers, while BbsTypes
 * hands out the whole table for searches by keyword. Two compile-time checks guard the table,
 * since both kinds of search stop at the first matching row.
 */
#include "doorrt/config/bbs_types.h"

#include "doorrt/config/door_info.h"
#include "doorrt/config/logons.h"
#include "doorrt/drop_files/drop_file_readers.h"

#include <algorithm>

namespace {

// The node is looked up when the reader runs, not when the table is built, so a node set by the
// command line selects the file.
void ReadDorinfo() {
    ReadTextDropFile(DorinfoDropFile(DoorInfo.Node));
}

// Rows with keywords in the order KIVOTA.CTL's notices list them; the command-line types last.
constexpr BbsType Types[] = {
    {LocalBbsType, {"LOCAL", ""}, "Local", NoDropFile, LocalLogon},
    {SysopBbsType, {"SYSOP", ""}, "Sysop", NoDropFile, SysopFastLogon},
    {Pcboard14BbsType, {"PCB14", ""}, "PCBoard 14", "PCBOARD.SYS", [] { ReadPcboardDropFile(Pcboard14DropFile); }},
    {Pcboard12BbsType, {"PCB12", ""}, "PCBoard 12", "PCBOARD.SYS", [] { ReadPcboardDropFile(Pcboard12DropFile); }},
    {WwivBbsType, {"WWIV", ""}, "WWIV", "CHAIN.TXT", [] { ReadTextDropFile(ChainTxtDropFile); }},
    {RbbsBbsType, {"QUICK", "RBBS"}, "RBBS 16+", "DORINFOx.DEF", ReadDorinfo},
    {PhoenixBbsType, {"PHOENIX", ""}, "Phoenix", "INFO.BBS", [] { ReadTextDropFile(InfoBbsDropFile); }},
    {WildcatBbsType, {"WILDCAT", ""}, "Wildcat", "CALLINFO.BBS", [] { ReadTextDropFile(CallinfoBbsDropFile); }},
    {DoorSysBbsType, {"DOORSYS", ""}, "DOORSYS", "DOOR.SYS", [] { ReadTextDropFile(DoorSysDropFile); }},
    {SpitfireBbsType, {"SPITFIRE", ""}, "Spitfire", "SFDOORS.DAT", [] { ReadTextDropFile(SfdoorsDatDropFile); }},
    {TwoAmBbsType, {"2AM", ""}, "2am-bbs", "JUMPER.DAT", [] { ReadTextDropFile(JumperDatDropFile); }},
    {Door32BbsType, {"DOOR32", ""}, "DOOR32", "DOOR32.SYS", [] { ReadTextDropFile(Door32SysDropFile); }},
    {MaintenanceBbsType, {"", ""}, "Maint", NoDropFile, MaintenanceLogon},
    {QbbsBbsType, {"", ""}, "QBBS", "DORINFOx.DEF", ReadDorinfo},
};

// Compares each row with the whole table, itself included, so a count of 1 means no other row
// shares its code. A code without a row, such as 6, passes.
constexpr bool EachCodeOnce() {
    for (const BbsType& type : Types) {
        // Each row names its reader; a check of it against null is no constant expression once
        // the sanitizers instrument the calls, so only the codes are checked here.
        if (type.code > HighestBbsType) return false;
        if (std::count_if(std::begin(Types), std::end(Types), [&](const BbsType& other) { return other.code == type.code; }) != 1)
            return false;
    }
    return true;
}

// Counts rows, not occurrences: a keyword written twice within one row still counts as 1.
constexpr size_t RowsNaming(std::string_view keyword) {
    return size_t(std::count_if(std::begin(Types), std::end(Types), [&](const BbsType& type) {
        return std::ranges::find(type.keywords, keyword) != type.keywords.end();
    }));
}

// Empty keywords are skipped because several rows have them as fillers.
constexpr bool EachKeywordOnce() {
    for (const BbsType& type : Types)
        for (const std::string_view& keyword : type.keywords)
            if (!keyword.empty() && RowsNaming(keyword) != 1) return false;
    return true;
}

// A second row for a code would never be reached through FindBbsType, so the build stops instead.
static_assert(EachCodeOnce(), "every BBS type code up to HighestBbsType has at most one row");
static_assert(EachKeywordOnce(), "a BBSTYPE keyword names one type");

}  // namespace

std::span<const BbsType> BbsTypes() {
    return Types;
}

// Rows are not in code order, so the code can't serve as an index: Pcboard14BbsType is 10 but sits
// in the third row. The pointer refers to the constant table and stays valid for the whole run.
const BbsType* FindBbsType(uint8_t code) {
    const auto type = std::find_if(std::begin(Types), std::end(Types), [code](const BbsType& t) { return t.code == code; });
    return type == std::end(Types) ? nullptr : type;
}

std::string_view BbsTypeName(uint8_t code) {
    const BbsType* type = FindBbsType(code);
    return type ? type->name : "n/a";
}

std::string_view BbsTypeDropFileName(uint8_t code) {
    const BbsType* type = FindBbsType(code);
    return type ? type->drop_file : "";
}

bool BbsTypeReadsDropFile(uint8_t code) {
    const BbsType* type = FindBbsType(code);
    // The test compares text, so a logon row must carry exactly NoDropFile to count as having no
    // file.
    return type && type->drop_file != NoDropFile;
}
