// PCBOARD.SYS, a fixed record of 128 bytes at the start of the file, in the layouts of
// PCBoard 12 and PCBoard 14. Offsets below count from 0.
#pragma once

#include "doorrt/config/door_info.h"

#include <cstdint>
#include <span>
#include <string_view>

constexpr size_t PcboardRecordSize = 128;

using PcboardRecord = std::span<const uint8_t, PcboardRecordSize>;

struct PcboardDropFile {
    std::string_view file_name;
    std::string_view fatal_notice;  // shown after "ERROR: "
    void (*parse)(DoorInfoRecord& info, PcboardRecord record);
};

extern const PcboardDropFile Pcboard12DropFile;
extern const PcboardDropFile Pcboard14DropFile;
