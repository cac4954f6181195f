#include "common/posting_date.h"

namespace {

// A month or day as two digits; a value of 100 or more (a damaged record) keeps all its digits.
std::string TwoDigits(uint16_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

std::string PostingDateText(const BulletinRecord& bulletin) {
    return TwoDigits(bulletin.PostedMonth) + "-" + TwoDigits(bulletin.PostedDay) + "-" +
           TwoDigits(bulletin.PostedYear % 100);
}
