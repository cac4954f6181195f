// --add: a new bulletin from a text file or standard input, placed and tagged as Create and
// Import place and tag one, its text read as Import reads a file. Everything given is checked
// before KIVOTA.DAT is touched; a request refused after that leaves the file as it was.
#include "manager/data/bulletin_changes.h"
#include "manager/data/choose_slot.h"
#include "manager/data/new_bulletin_file.h"
#include "manager/data/working_state.h"
#include "manager/script/script_commands.h"
#include "manager/script/script_text.h"

#include "common/data_files.h"
#include "platform/screen/control_characters.h"
#include "platform/start/clock.h"
#include "platform/text/host_text.h"

#include <array>
#include <optional>
#include <span>
#include <string>

namespace {

constexpr size_t MaxTitleLength = 50;
constexpr int HighestTag = 999;

std::string CheckedTitle(const std::string& given) {
    for (const char c : given)
        if (platform::control::IsControlCharacter(uint8_t(c)))
            RefuseRequest("the title holds a control character: give plain text");
    std::string title = platform::HostTextToCp437(std::span(reinterpret_cast<const uint8_t*>(given.data()), given.size()));
    while (!title.empty() && title.back() == ' ')
        title.pop_back();
    if (title.empty())
        RefuseRequest("the title is empty: give --title TEXT");
    if (title.size() > MaxTitleLength)
        RefuseRequest("the title has " + std::to_string(title.size()) + " characters: a title holds at most 50");
    return title;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

platform::Date CheckedDate(const std::optional<std::string>& given) {
    if (!given)
        return platform::TheClock().Today();
    const std::string& text = *given;
    bool shaped = text.size() == 10 && text[4] == '-' && text[7] == '-';
    for (size_t i = 0; shaped && i < text.size(); ++i)
        shaped = i == 4 || i == 7 || (text[i] >= '0' && text[i] <= '9');
    if (!shaped)
        RefuseRequest("the date \"" + text + "\" is not of the form YYYY-MM-DD");
    const platform::Date date{std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)), std::stoi(text.substr(8, 2))};
    constexpr std::array<int, 12> DaysIn = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool real_month = date.month >= 1 && date.month <= 12;
    const int days = real_month ? DaysIn[size_t(date.month - 1)] + (date.month == 2 && IsLeapYear(date.year)) : 0;
    if (date.year < 1900 || !real_month || date.day < 1 || date.day > days)
        RefuseRequest("the date " + text + " does not exist (the year counts from 1900)");
    return date;
}

std::optional<int16_t> CheckedTag(const std::optional<std::string>& given) {
    if (!given)
        return std::nullopt;
    const int tag = ParseNumberIn(*given, "tag", 0, HighestTag);
    if (tag == EmptySlot)
        RefuseRequest("tag 100 is the mark of an empty seen slot and of deleted bulletins: choose another");
    return int16_t(tag);
}

}  // namespace

void AddBulletin(const ScriptRequest& request) {
    const std::string title = CheckedTitle(*request.title);
    const platform::Date date = CheckedDate(request.date);
    const std::optional<int16_t> tag = CheckedTag(request.tag);
    TakeScriptText(request.values[0]);
    RequireWritable({FileExists(BulletinFileName) ? BulletinFileName : "."});

    NewBulletinFile bulletins;
    OpenNewBulletinFile(bulletins);
    OpenBulletinFile(bulletins.file, true);
    bulletins.existed = bulletins.existed || bulletins.file.Count() > 0;
    const BulletinSlot slot = ChooseSlot(true, bulletins.file);
    if (tag && LiveBulletinCarries(bulletins.file, *tag)) {
        CloseNewBulletinFile(bulletins);
        RefuseRequest("tag " + std::to_string(*tag) + " is already in use by a live bulletin (--list shows the tags)");
    }
    CurrentBulletin.Active = 1;
    CurrentBulletin.Tag = tag.value_or(slot.tag);
    CurrentBulletin.PostedMonth = uint16_t(date.month);
    CurrentBulletin.PostedDay = uint16_t(date.day);
    CurrentBulletin.PostedYear = uint16_t(date.year - 1900);
    CurrentBulletin.Title.SetText(title);
    CurrentBulletin.EndDelay = request.end_delay ? 1 : 0;
    CurrentBulletin.EveryLogon = request.every_logon ? 1 : 0;
    WriteNewBulletin(bulletins, slot.position, CurrentBulletin);
    CloseNewBulletinFile(bulletins);
    WriteOutput("added bulletin " + std::to_string(slot.position) + " with tag " + std::to_string(CurrentBulletin.Tag) + "\n");
}
