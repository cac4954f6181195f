// The bulletin picker and the lookup of the chosen bulletin. A bulletin's number is its record
// position in KIVOTA.DAT from 0, not its tag. Both read the file from record 0 before testing
// for its end: every KIVOTA.DAT that survives the start-up clean-up holds a record.
#include "manager/prompts/bulletin_picker.h"

#include "manager/data/record_io.h"
#include "manager/data/working_state.h"
#include "manager/prompts/colored_text.h"
#include "manager/prompts/key_wait.h"
#include "manager/prompts/raised_cells.h"

#include "common/data_files.h"
#include "platform/dos/typed_file.h"
#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"

#include <string>
#include <vector>

using namespace platform::pc_color;

namespace {

// "NM" ends in column 13, "Title" starts in column 18 and "Tag" ends in column 74, over the
// columns of the listing below.
void WriteListingHeader() {
    WriteRaisedRow(7, {{Run(" \xDA", '\xC4', 4), "\xBF"},
                       {Run("\xDA", '\xC4', 52), "\xBF"},
                       {Run("\xDA", '\xC4', 5), "\xBF "}});
    WriteRaisedRow(
        7, {{" \xB3 NM ", "\xB3"}, {Run("\xB3 Title", ' ', 46), "\xB3"}, {"\xB3 Tag ", "\xB3 "}});
    WriteRaisedRow(7, {{" \xC0", Run("", '\xC4', 4, "\xD9")},
                       {"\xC0", Run("", '\xC4', 52, "\xD9")},
                       {"\xC0", Run("", '\xC4', 5, "\xD9 ")}});
}

bool Listed(const BulletinRecord& record) {
    return Session().CurrentPickerMode == PickerMode::ListActive ? record.Active == 1
                                                                 : record.Active == 0;
}

struct ColoredText {
    int color;
    std::string text;
};

// Positions 0 to 99 end in column 13, tags 0 to 99 in column 74.
std::vector<ColoredText> ListingRow(int64_t position, const BulletinRecord& record) {
    std::vector<ColoredText> row;
    const bool one_digit = position < 10;
    if (Session().CurrentPickerMode == PickerMode::ListActive)
        row.push_back({15, std::string(one_digit ? 12 : 11, ' ')});
    else
        row.push_back({140, one_digit ? "     <DL>   " : "     <DL>  "});
    row.push_back({15, std::to_string(position)});

    std::string title(record.Title.Text());
    if (title.size() < 54) title.resize(54, ' ');
    row.push_back({3, "    " + title});

    std::string tag_gap = record.Tag < 10 ? "  " : " ";
    if (Session().CurrentPickerMode == PickerMode::ListDeleted && record.Tag >= 100)
        tag_gap.clear();
    row.push_back({11, tag_gap + std::to_string(record.Tag)});
    return row;
}

// The line ends a row takes: one of its own, and one more for every full screen width, since a
// long title is written whole and wraps.
int LineEnds(const std::vector<ColoredText>& row) {
    size_t columns = 0;
    for (const ColoredText& piece : row)
        columns += piece.text.size();
    return int(columns / platform::ScreenModel::Columns) + 1;
}

// A listing longer than the screen stops whenever the screen is full, with the user listing's
// pause on the bottom row, so that no row scrolls away unseen before the number is asked. The
// first screenful ends at the bottom row; after a pause the screen scrolls a line at a time
// under the pause row, so every later one holds a screen less that row. A listing that fits,
// its prompt included, never pauses.
class ListingPages {
public:
    ListingPages()
        : m_bottom_row(platform::ScreenRows()),
          m_line_ends_left(m_bottom_row - platform::WhereY()) {}

    void MakeRoom(int line_ends) {
        if (line_ends > m_line_ends_left) {
            PauseOnRow(m_bottom_row);
            m_line_ends_left = m_bottom_row - 1;
        }
        m_line_ends_left -= line_ends;
    }

private:
    int m_bottom_row;
    int m_line_ends_left;
};

}  // namespace

void PickBulletin() {
    WriteListingHeader();
    platform::ConsoleWriteLn();

    ListingPages pages;
    platform::TypedFile file(BulletinFileName, BulletinRecordSize, platform::TypedFile::Mode::Read);
    int64_t position = 0;
    do {
        Session().CurrentBulletin = ReadBulletin(file, position);
        if (Listed(Session().CurrentBulletin)) {
            const std::vector<ColoredText> row = ListingRow(position, Session().CurrentBulletin);
            pages.MakeRoom(LineEnds(row));
            for (const ColoredText& piece : row)
                WriteColored(piece.color, piece.text);
            platform::ConsoleWriteLn();
        }
        ++position;
    } while (position < file.Count());
    file.Close();

    pages.MakeRoom(1);
    platform::ConsoleWriteLn();
    WriteColored(LightGray, "Bulletin Number?");
    WriteColored(DarkGray, " [");
    WriteColored(White, "Quit");
    WriteColored(DarkGray, "]");
    WriteColored(LightGray, ": ");
    platform::TextColor(White);
}

void LocateBulletin() {
    Session().BulletinFound = false;
    if (!Session().ChosenNumber) return;
    platform::TypedFile file(BulletinFileName, BulletinRecordSize, platform::TypedFile::Mode::Read);
    int64_t position = 0;
    do {
        Session().CurrentBulletin = ReadBulletin(file, position);
        if (position == *Session().ChosenNumber &&
            (Session().CurrentPickerMode == PickerMode::ListActive ||
             Session().CurrentBulletin.Tag == EmptySlot)) {
            Session().BulletinFound = true;
            break;
        }
        ++position;
    } while (position < file.Count());
}
