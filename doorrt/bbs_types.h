// The BBS types of BbsType: the name and the drop file that the system information window
// shows for each code (an "x" in the drop-file name stands for the node digit), and which of
// them read a drop file at all. Codes 0 to 2 are the logons without a file; 6 reads nothing.
#pragma once

#include <cstdint>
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

// "n/a" and an empty drop file for codes without a reader (6, and anything above 14).
std::string_view BbsTypeName(uint8_t code);
std::string_view BbsTypeDropFileName(uint8_t code);

bool BbsTypeReadsDropFile(uint8_t code);
