// One Renegade MBASES.DAT record as it lies on disk, for the QWK area reference tests: the name
// (string[40] at 0), the file name (string[8] at 41) and the QWK number (little-endian at 259),
// with filler in every other byte.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

constexpr size_t MessageBaseBytes = 272;

inline std::string MessageBase(uint16_t qwk_number, std::string_view file_name,
                               std::string_view name) {
    std::string record(MessageBaseBytes, '\x5A');
    record[0] = char(name.size());
    record.replace(1, name.size(), name);
    record[41] = char(file_name.size());
    record.replace(42, file_name.size(), file_name);
    record[259] = char(qwk_number & 0xFF);
    record[260] = char(qwk_number >> 8);
    return record;
}
