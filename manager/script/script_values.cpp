// The values scripts give the commands that make or change a bulletin, checked as the screens'
// fields would take them, each refusal naming what is wrong and how to give it.
#include "manager/script/script_commands.h"

#include "platform/screen/control_characters.h"
#include "platform/text/host_text.h"

#include <array>
#include <span>

namespace {

constexpr size_t MaxTitleLength = 50;

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

std::string CheckedTitle(const std::string& given) {
    for (const char c : given)
        if (platform::control::IsControlCharacter(uint8_t(c)))
            RefuseRequest("the title holds a control character: give plain text");
    std::string title = platform::HostTextToCp437(
        std::span(reinterpret_cast<const uint8_t*>(given.data()), given.size()));
    while (!title.empty() && title.back() == ' ')
        title.pop_back();
    if (title.empty()) RefuseRequest("the title is empty: give --title TEXT");
    if (title.size() > MaxTitleLength)
        RefuseRequest("the title has " + std::to_string(title.size()) +
                      " characters: a title holds at most 50");
    return title;
}

platform::Date CheckedDate(const std::string& text) {
    bool shaped = text.size() == 10 && text[4] == '-' && text[7] == '-';
    for (size_t i = 0; shaped && i < text.size(); ++i)
        shaped = i == 4 || i == 7 || (text[i] >= '0' && text[i] <= '9');
    if (!shaped) RefuseRequest("the date \"" + text + "\" is not of the form YYYY-MM-DD");
    const platform::Date date{std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)),
                              std::stoi(text.substr(8, 2))};
    constexpr std::array<int, 12> DaysIn = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool real_month = date.month >= 1 && date.month <= 12;
    const int days =
        real_month ? DaysIn[size_t(date.month - 1)] + (date.month == 2 && IsLeapYear(date.year))
                   : 0;
    if (date.year < 1900 || !real_month || date.day < 1 || date.day > days)
        RefuseRequest("the date " + text + " does not exist (the year counts from 1900)");
    return date;
}
