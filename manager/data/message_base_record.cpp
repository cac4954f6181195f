// The three fields of a Renegade message-base record that the QWK area reference reads.
#include "manager/data/message_base_record.h"

namespace {
constexpr size_t AreaNameOffset = 0;
constexpr size_t AreaFileNameOffset = 41;
constexpr size_t QwkNumberOffset = 259;
}  // namespace

QwkAreaRecord DecodeMessageBaseRecord(std::span<const uint8_t, MessageBaseRecordSize> bytes) {
    QwkAreaRecord area;
    area.AreaName = DecodeStringField<40>(bytes.subspan<AreaNameOffset, 41>());
    area.AreaFileName = DecodeStringField<8>(bytes.subspan<AreaFileNameOffset, 9>());
    area.QwkNumber = uint16_t(bytes[QwkNumberOffset] | bytes[QwkNumberOffset + 1] << 8);
    return area;
}
