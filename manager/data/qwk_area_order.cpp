// Sorting the area table for KIVQWK.DAT. The sort is stable, so areas that share a number keep
// the order in which the board lists them.
#include "manager/data/qwk_area_order.h"

#include <algorithm>
#include <cstdint>

namespace {

// The number taken as unsigned 16-bit, with 0 moved past 65535.
uint32_t QwkOrderKey(const QwkAreaRecord& area) {
    return area.QwkNumber == 0 ? 0x10000u : area.QwkNumber;
}

}  // namespace

std::vector<QwkAreaRecord> InQwkOrder(std::vector<QwkAreaRecord> areas) {
    std::stable_sort(areas.begin(), areas.end(),
                     [](const QwkAreaRecord& a, const QwkAreaRecord& b) {
                         return QwkOrderKey(a) < QwkOrderKey(b);
                     });
    return areas;
}
