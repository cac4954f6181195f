// The order of KIVQWK.DAT: by QWK number from 1 upward, 0 last, equal numbers as MBASES.DAT
// lists them.
#include "manager/data/qwk_area_order.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<QwkAreaRecord> Areas(const std::vector<std::pair<uint16_t, std::string_view>>& list) {
    std::vector<QwkAreaRecord> areas;
    for (const auto& [number, name] : list) {
        QwkAreaRecord area;
        area.QwkNumber = number;
        area.AreaName.SetText(name);
        areas.push_back(area);
    }
    return areas;
}

std::vector<std::string> Names(const std::vector<QwkAreaRecord>& areas) {
    std::vector<std::string> names;
    for (const QwkAreaRecord& area : areas)
        names.emplace_back(area.AreaName.Text());
    return names;
}

}  // namespace

TEST(QwkAreaOrder, AscendingFromOneWithZeroLast) {
    const auto ordered = InQwkOrder(Areas({{3, "three"}, {1, "one"}, {2, "two"}, {0, "zero"}}));
    EXPECT_EQ(Names(ordered), (std::vector<std::string>{"one", "two", "three", "zero"}));
}

TEST(QwkAreaOrder, EqualNumbersKeepTheirFileOrderAndNumbersAreUnsigned) {
    // 65535 is the largest number, not -1: it comes just before the areas numbered 0.
    const auto ordered = InQwkOrder(Areas({{5, "5a"},
                                           {2, "2a"},
                                           {0, "0a"},
                                           {5, "5b"},
                                           {65535, "top"},
                                           {2, "2b"},
                                           {0, "0b"},
                                           {2, "2c"}}));
    EXPECT_EQ(Names(ordered),
              (std::vector<std::string>{"2a", "2b", "2c", "5a", "5b", "top", "0a", "0b"}));
}
