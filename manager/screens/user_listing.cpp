// The user listing: a heading, a three-row column box, then one line per caller record from
// the first to the end of the file. The first page holds 19 lines below the box, every later
// one 24 (the screen scrolls a line at a time under the pause prompt on row 25). A record
// number from 1000 on is not written: the number column holds three digits.
#include "manager/screens/user_listing.h"

#include "manager/data/caller_file.h"
#include "manager/data/working_state.h"
#include "manager/prompts/colored_text.h"
#include "manager/prompts/key_wait.h"
#include "manager/prompts/prompts.h"
#include "manager/prompts/raised_cells.h"

#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"

#include <algorithm>
#include <string>

using namespace platform::pc_color;

namespace {

constexpr int64_t FirstPageLines = 19;
constexpr int64_t LaterPageLines = 24;
constexpr int PauseRow = 25;
constexpr size_t NameColumnWidth = 36;

std::string Line(size_t count) { return std::string(count, '\xC4'); }

void WriteColumnBox() {
    WriteRaisedRow(
        8, {{" \xDA" + Line(6), "\xBF"}, {"\xDA" + Line(39), "\xBF"}, {"\xDA" + Line(8), "\xBF "}});
    WriteRaisedRow(8, {{" \xB3  NM  ", "\xB3"},
                       {"\xB3 User Name" + std::string(29, ' '), "\xB3"},
                       {"\xB3 Viewed ", "\xB3 "}});
    WriteRaisedRow(
        8, {{" \xC0", Line(6) + "\xD9"}, {"\xC0", Line(39) + "\xD9"}, {"\xC0", Line(8) + "\xD9 "}});
}

// Right-aligned so that the numbers 1 to 999 end in column 16.
std::string RecordNumberText(int64_t number) {
    if (number >= 1000) return {};
    const std::string digits = std::to_string(number);
    return std::string(15 - digits.size(), ' ') + "#" + digits;
}

void WriteCallerLine(int64_t position, const UserRecord& caller) {
    WriteColored(LightGreen, RecordNumberText(position + 1));
    WriteColored(LightBlue, "    ");
    platform::ConsoleWriteGlyphs(caller.Name.Text());
    platform::ConsoleWrite(
        std::string(NameColumnWidth - std::min(NameColumnWidth, caller.Name.Text().size()), ' '));
    platform::ConsoleWrite("     ");
    const auto filled = std::count_if(caller.SeenTags.begin(), caller.SeenTags.end(),
                                      [](int16_t slot) { return slot != EmptySlot; });
    WriteColored(Yellow,
                 std::to_string(filled) + "/" + std::to_string(Session().MenuBulletinCount));
    platform::ConsoleWriteLn();
}

bool PageEndsAfter(int64_t lines_written) {
    return lines_written == FirstPageLines ||
           (lines_written > FirstPageLines &&
            (lines_written - FirstPageLines) % LaterPageLines == 0);
}

}  // namespace

void ListUsers(int64_t current) {
    platform::ClrScr();
    ScreenHeading("User Listing", 28);
    WriteColumnBox();
    platform::ConsoleWriteLn();
    const int64_t records = Session().CallerFile.Count();
    for (int64_t position = 0; position < records; ++position) {
        ReadWorkingCaller(position);
        WriteCallerLine(position, Session().WorkingCaller);
        if (PageEndsAfter(position + 1)) PauseOnRow(PauseRow);
    }
    ReadWorkingCaller(current);
    EnterPause();
}
