// Renegade's message-base file MBASES.DAT: fixed 272-byte records, one per message area, no
// header. Only three fields matter to the QWK area reference: the area's name (string[40] at
// offset 0), its file name (string[8] at 41) and its QWK conference number (little-endian
// 16-bit at 259); the other bytes are Renegade's own and are not looked at.
#pragma once

#include "common/records.h"

#include <cstdint>
#include <span>
#include <string_view>

constexpr size_t MessageBaseRecordSize = 272;
constexpr std::string_view MessageBaseFileName = "MBASES.DAT";

// The area as a KIVQWK.DAT record; the string fields keep their bytes as Renegade wrote them.
QwkAreaRecord DecodeMessageBaseRecord(std::span<const uint8_t, MessageBaseRecordSize> bytes);
