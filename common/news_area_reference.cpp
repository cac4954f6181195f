// The area reference of the news files. The ASC and ANS entries have the same visible width:
// the left ANS column is padded counting its 22 bytes of colour sequences, so both columns line
// up in both files.
#include "common/news_area_reference.h"

#include "common/news_headline.h"

#include <string>

namespace {

using namespace news_cp437;

constexpr size_t NameFieldLength = 24;
constexpr size_t FileFieldLength = 8;
constexpr size_t LeftAscPartWidth = 36;
constexpr size_t LeftAnsPartWidth = 58;

bool StartsColorCode(char c) { return c == '^' || c == '@' || c == '|'; }

std::string PaddedTo(std::string text, size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// Lead blanks right-align one- and two-digit numbers: four columns on the left, three on the
// right.
std::string LeadBlanks(uint16_t number, AreaColumn column) {
    const size_t blanks = (column == AreaColumn::Left ? 3 : 2) - (number < 10 ? 0 : 1);
    return std::string(blanks, ' ');
}

}  // namespace

std::string AreaNameField(std::string_view area_name) {
    std::string field = " ";
    for (size_t i = 0; i < area_name.size(); ++i) {
        const bool is_code = StartsColorCode(area_name[i]);
        const bool follows_code = i >= 1 && StartsColorCode(area_name[i - 1]);
        const bool second_after_bar = i >= 2 && area_name[i - 2] == '|';
        if (!is_code && !follows_code && !second_after_bar) field += area_name[i];
    }
    if (field.size() > NameFieldLength) field.resize(NameFieldLength);
    return field;
}

void AppendAreaHeader(NewsText& text, std::string_view bbs_name) {
    // Only KIVOTA.ANS clears the reader's screen, and only when it starts with the areas.
    text.ans += news_ansi::BlackBackground;
    text.ans += news_ansi::ClearScreen;
    AppendHeadline(text, bbs_name, "QWK Area Reference", "Qwk Area Reference",
                   HeadlineEnd::ResetColor);
}

void AppendAreaEntry(NewsText& text, const QwkAreaRecord& area, AreaColumn column) {
    using namespace news_ansi;
    const std::string number = std::to_string(area.QwkNumber);
    const std::string name = AreaNameField(area.AreaName.Text());
    const std::string file = PaddedTo(std::string(area.AreaFileName.Text()), FileFieldLength);
    const std::string lead = LeadBlanks(area.QwkNumber, column);

    std::string asc_part = ". " + file + " " + MiddleDot + name;
    std::string ans_part = ". " + std::string(BrightBlue) + file + " " + std::string(Bold) +
                           MiddleDot + std::string(Cyan) + name;
    if (column == AreaColumn::Left) {
        asc_part = PaddedTo(std::move(asc_part), LeftAscPartWidth);
        ans_part = PaddedTo(std::move(ans_part), LeftAnsPartWidth);
    }
    text.asc += lead + number + asc_part;
    text.ans += std::string(BrightCyan) + lead + number + ans_part;
    if (column == AreaColumn::Right) text.EndLines();
}

void AppendAreaReference(NewsText& text, std::string_view bbs_name,
                         std::span<const QwkAreaRecord> areas) {
    AppendAreaHeader(text, bbs_name);
    AreaColumn column = AreaColumn::Left;
    for (const QwkAreaRecord& area : areas) {
        AppendAreaEntry(text, area, column);
        column = column == AreaColumn::Left ? AreaColumn::Right : AreaColumn::Left;
    }
    if (column == AreaColumn::Right) text.EndLines();
}
