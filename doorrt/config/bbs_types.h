// The BBS types of BbsType, one row each: the code, the BBSTYPE keywords of KIVOTA.CTL, the
// name and the drop file that the system information window shows (an "x" in the drop-file
// name stands for the node digit), and the reader that fills the caller facts. Codes 0 to 2
// are the logons without a file; 6 has no type.
#pragma once

#include <array>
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

// The drop file shown for a logon.
constexpr std::string_view NoDropFile = "n/a";

struct BbsType {
    uint8_t code;
    std::array<std::string_view, 2> keywords;  // empty: reached only from the command line
    std::string_view name;
    std::string_view drop_file;
    void (*read)();
};

// In the order KIVOTA.CTL's notices list the keywords.
std::span<const BbsType> BbsTypes();
// nullptr for a code without a type (6, and anything above 14).
const BbsType* FindBbsType(uint8_t code);

// "n/a" and an empty drop file for a code without a type.
std::string_view BbsTypeName(uint8_t code);
std::string_view BbsTypeDropFileName(uint8_t code);

bool BbsTypeReadsDropFile(uint8_t code);
