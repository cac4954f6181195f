#include "common/posting_date.h"

#include <gtest/gtest.h>

namespace {

TEST(PostingDateText, TwoDigitsForMonthDayAndYear) {
    const struct {
        uint16_t month, day, stored_year;
        const char* shown;
    } cases[] = {
        {8, 14, 93, "08-14-93"}, {1, 1, 100, "01-01-00"}, {12, 26, 126, "12-26-26"},
        {3, 9, 105, "03-09-05"}, {7, 4, 199, "07-04-99"},
    };
    for (const auto& c : cases) {
        BulletinRecord bulletin;
        bulletin.PostedMonth = c.month;
        bulletin.PostedDay = c.day;
        bulletin.PostedYear = c.stored_year;
        EXPECT_EQ(PostingDateText(bulletin), c.shown) << c.stored_year;
    }
}

}  // namespace
