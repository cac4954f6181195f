// The codes of DoorSettings::BbsType, and the BBSTYPE keywords of KIVOTA.CTL that choose them.
// Codes 0 to 2 are the logons without a drop file; 0 and 3 are reached only from the door's
// command line; 6 has no type.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

constexpr uint8_t MaintenanceBbsType = 0;
constexpr uint8_t LocalBbsType = 1;
constexpr uint8_t SysopBbsType = 2;
constexpr uint8_t QbbsBbsType = 3;  // DORINFOx.DEF, also /S
constexpr uint8_t Pcboard12BbsType = 4;
constexpr uint8_t WwivBbsType = 5;
constexpr uint8_t RbbsBbsType = 7;  // DORINFOx.DEF
constexpr uint8_t PhoenixBbsType = 8;
constexpr uint8_t WildcatBbsType = 9;
constexpr uint8_t Pcboard14BbsType = 10;
constexpr uint8_t DoorSysBbsType = 11;
constexpr uint8_t SpitfireBbsType = 12;
constexpr uint8_t TwoAmBbsType = 13;
// DOOR32.SYS, the drop file of today's BBSes (Mystic, Synchronet, ENiGMA½, WWIV 5, Talisman),
// which hand the caller over as a socket or on standard input/output.
constexpr uint8_t Door32BbsType = 14;
constexpr uint8_t HighestBbsType = Door32BbsType;

struct BbsTypeKeyword {
    std::string_view keyword;
    uint8_t code;
};

// In the order KIVOTA.CTL's notices list them.
std::span<const BbsTypeKeyword> BbsTypeKeywords();
