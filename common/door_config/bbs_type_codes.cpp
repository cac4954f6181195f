#include "common/door_config/bbs_type_codes.h"

#include <algorithm>

namespace {

constexpr BbsTypeKeyword Keywords[] = {
    {"LOCAL", LocalBbsType},     {"SYSOP", SysopBbsType},       {"PCB14", Pcboard14BbsType},
    {"PCB12", Pcboard12BbsType}, {"WWIV", WwivBbsType},         {"QUICK", RbbsBbsType},
    {"RBBS", RbbsBbsType},       {"PHOENIX", PhoenixBbsType},   {"WILDCAT", WildcatBbsType},
    {"DOORSYS", DoorSysBbsType}, {"SPITFIRE", SpitfireBbsType}, {"2AM", TwoAmBbsType},
    {"DOOR32", Door32BbsType},
};

constexpr bool EachKeywordOnce() {
    for (const BbsTypeKeyword& row : Keywords)
        if (std::count_if(
                std::begin(Keywords), std::end(Keywords),
                [&](const BbsTypeKeyword& other) { return other.keyword == row.keyword; }) != 1)
            return false;
    return true;
}

static_assert(EachKeywordOnce(), "a BBSTYPE keyword names one type");

}  // namespace

std::span<const BbsTypeKeyword> BbsTypeKeywords() { return Keywords; }
