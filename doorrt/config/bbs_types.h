// The BBS types of BbsType, one row each: the code, the name and the drop file that the system
// information window shows (an "x" in the drop-file name stands for the node digit), and the
// reader that fills the caller facts. The codes and KIVOTA.CTL's keywords for them are in
// common/door_config/bbs_type_codes.h.
#pragma once

#include "common/door_config/bbs_type_codes.h"

#include <cstdint>
#include <span>
#include <string_view>

// The drop file shown for a logon.
constexpr std::string_view NoDropFile = "n/a";

struct BbsType {
    uint8_t code;
    std::string_view name;
    std::string_view drop_file;
    void (*read)();
};

std::span<const BbsType> BbsTypes();
// nullptr for a code without a type (6, and anything above 14).
const BbsType* FindBbsType(uint8_t code);

// "n/a" and an empty drop file for a code without a type.
std::string_view BbsTypeName(uint8_t code);
std::string_view BbsTypeDropFileName(uint8_t code);

bool BbsTypeReadsDropFile(uint8_t code);
