// --add: a new bulletin from a text file or standard input, placed and tagged as Create and
// Import place and tag one, its text read as Import reads a file. Everything given is checked
// before KIVOTA.DAT is touched; a request refused after that leaves the file as it was.
#include "manager/data/bulletin_changes.h"
#include "manager/data/choose_slot.h"
#include "manager/data/exchange_file.h"
#include "manager/data/new_bulletin_file.h"
#include "manager/data/working_state.h"
#include "manager/script/script_commands.h"

#include "common/data_files.h"
#include "platform/dos/byte_file.h"
#include "platform/dos/text_file.h"
#include "platform/screen/control_characters.h"
#include "platform/start/clock.h"
#include "platform/text/host_text.h"

#include <array>
#include <cstdio>
#include <optional>
#include <span>
#include <string>

namespace {

constexpr size_t MaxTitleLength = 50;
constexpr int HighestTag = 999;
// Far more than a bulletin holds (199 lines of 74 characters): a text this large is not one.
constexpr size_t MaxTextBytes = 1024 * 1024;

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

// The whole text as Import takes a file through Tessun: UTF-8 and TABs as a Linux editor saves
// them become CP437 and blanks, and 0xFF is left out. Refused when it cannot be read, is too large to be a bulletin,
// or is not text.
std::string ReadText(const std::string& source) {
    std::string text;
    std::array<uint8_t, 64 * 1024> buffer;
    const auto take = [&](size_t got) {
        text.append(reinterpret_cast<const char*>(buffer.data()), got);
        if (text.size() > MaxTextBytes)
            RefuseRequest(source + " is larger than 1 MB: a bulletin holds 199 lines of 74 characters");
    };
    if (source == "-") {
        for (size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), stdin)) > 0;)
            take(got);
    } else {
        platform::ByteFileReader file;
        if (!file.TryOpen(source))
            RefuseRequest("cannot read the text file " + source + ": give a readable text file, or - for standard input");
        for (size_t got; (got = file.Read(buffer)) > 0;)
            take(got);
        file.Close();
    }
    text = platform::HostTextToCp437(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    // Tessun drops the byte 0xFF as it loads a file, so an imported text never holds one.
    std::erase(text, '\xFF');
    for (size_t at = 0; at < text.size(); ++at) {
        const uint8_t byte = uint8_t(text[at]);
        if (platform::control::IsControlCharacter(byte) && byte != '\n' && byte != '\r')
            RefuseRequest((source == "-" ? std::string("standard input") : source) + " holds control character " +
                          std::to_string(byte) + " at byte " + std::to_string(at) + ": a bulletin is plain text");
    }
    return text;
}

}  // namespace

void AddBulletin(const ScriptRequest& request) {
    const std::string title = CheckedTitle(*request.title);
    const platform::Date date = CheckedDate(request.date);
    const std::optional<int16_t> tag = CheckedTag(request.tag);
    platform::TextFileReader text;
    text.OpenBytes(ReadText(request.values[0]), request.values[0]);
    if (ReadBulletinText(text, true))
        RefuseRequest("a line of the text reads \"/a\", which marks an abandoned text: change that line");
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
