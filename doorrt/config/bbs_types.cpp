#include "doorrt/config/bbs_types.h"

#include "doorrt/config/door_info.h"
#include "doorrt/config/logons.h"
#include "doorrt/drop_files/drop_file_readers.h"

#include <algorithm>

namespace {

void ReadDorinfo() { ReadTextDropFile(DorinfoDropFileIn(DoorInfo.DropPath, DoorInfo.Node)); }

constexpr BbsType Types[] = {
    {LocalBbsType, "Local", NoDropFile, LocalLogon},
    {SysopBbsType, "Sysop", NoDropFile, SysopFastLogon},
    {Pcboard14BbsType, "PCBoard 14", "PCBOARD.SYS", [] { ReadPcboardDropFile(Pcboard14DropFile); }},
    {Pcboard12BbsType, "PCBoard 12", "PCBOARD.SYS", [] { ReadPcboardDropFile(Pcboard12DropFile); }},
    {WwivBbsType, "WWIV", "CHAIN.TXT", [] { ReadTextDropFile(ChainTxtDropFile); }},
    {RbbsBbsType, "RBBS 16+", "DORINFOx.DEF", ReadDorinfo},
    {PhoenixBbsType, "Phoenix", "INFO.BBS", [] { ReadTextDropFile(InfoBbsDropFile); }},
    {WildcatBbsType, "Wildcat", "CALLINFO.BBS", [] { ReadTextDropFile(CallinfoBbsDropFile); }},
    {DoorSysBbsType, "DOORSYS", "DOOR.SYS", [] { ReadTextDropFile(DoorSysDropFile); }},
    {SpitfireBbsType, "Spitfire", "SFDOORS.DAT", [] { ReadTextDropFile(SfdoorsDatDropFile); }},
    {TwoAmBbsType, "2am-bbs", "JUMPER.DAT", [] { ReadTextDropFile(JumperDatDropFile); }},
    {Door32BbsType, "DOOR32", "DOOR32.SYS", [] { ReadTextDropFile(Door32SysDropFile); }},
    {MaintenanceBbsType, "Maint", NoDropFile, MaintenanceLogon},
    {QbbsBbsType, "QBBS", "DORINFOx.DEF", ReadDorinfo},
};

constexpr bool EachCodeOnce() {
    for (const BbsType& type : Types) {
        // Each row names its reader; a check of it against null is no constant expression once
        // the sanitizers instrument the calls, so only the codes are checked here.
        if (type.code > HighestBbsType) return false;
        if (std::count_if(std::begin(Types), std::end(Types),
                          [&](const BbsType& other) { return other.code == type.code; }) != 1)
            return false;
    }
    return true;
}

static_assert(EachCodeOnce(), "every BBS type code up to HighestBbsType has at most one row");

}  // namespace

std::span<const BbsType> BbsTypes() { return Types; }

const BbsType* FindBbsType(uint8_t code) {
    const auto type = std::find_if(std::begin(Types), std::end(Types),
                                   [code](const BbsType& t) { return t.code == code; });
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
