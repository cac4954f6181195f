// The bulletin picker and the lookup of the chosen bulletin. A bulletin's number is its record
// position in KIVOTA.DAT from 0, not its tag. Both read the file from record 0 before testing
// for its end: every KIVOTA.DAT that survives the start-up clean-up holds a record.
#include "manager/colored_text.h"
#include "manager/prompts.h"
#include "manager/raised_cells.h"
#include "manager/record_io.h"
#include "manager/working_state.h"

#include "common/data_files.h"
#include "platform/console.h"
#include "platform/typed_file.h"

#include <string>

namespace {

// "NM" ends in column 13, "Title" starts in column 18 and "Tag" ends in column 74, over the
// columns of the listing below.
void WriteListingHeader() {
    WriteRaisedRow(7, {{Run(" \xDA", '\xC4', 4), "\xBF"},
                       {Run("\xDA", '\xC4', 52), "\xBF"},
                       {Run("\xDA", '\xC4', 5), "\xBF "}});
    WriteRaisedRow(7, {{" \xB3 NM ", "\xB3"},
                       {Run("\xB3 Title", ' ', 46), "\xB3"},
                       {"\xB3 Tag ", "\xB3 "}});
    WriteRaisedRow(7, {{" \xC0", Run("", '\xC4', 4, "\xD9")},
                       {"\xC0", Run("", '\xC4', 52, "\xD9")},
                       {"\xC0", Run("", '\xC4', 5, "\xD9 ")}});
}

bool Listed(const BulletinRecord& record) {
    return CurrentPickerMode == PickerMode::ListActive ? record.Active == 1 : record.Active == 0;
}

// Positions 0 to 99 end in column 13, tags 0 to 99 in column 74.
void WriteListingRow(int64_t position, const BulletinRecord& record) {
    const bool one_digit = position < 10;
    if (CurrentPickerMode == PickerMode::ListActive)
        WriteColored(15, std::string(one_digit ? 12 : 11, ' '));
    else
        WriteColored(140, one_digit ? "     <DL>   " : "     <DL>  ");
    WriteColored(15, std::to_string(position));

    std::string title(record.Title.Text());
    if (title.size() < 54)
        title.resize(54, ' ');
    WriteColored(3, "    " + title);

    std::string tag_gap = record.Tag < 10 ? "  " : " ";
    if (CurrentPickerMode == PickerMode::ListDeleted && record.Tag >= 100)
        tag_gap.clear();
    WriteColored(11, tag_gap + std::to_string(record.Tag));
    platform::ConsoleWriteLn();
}

}  // namespace

void PickBulletin() {
    WriteListingHeader();
    platform::ConsoleWriteLn();

    platform::TypedFile file(BulletinFileName, BulletinRecordSize, platform::TypedFile::Mode::Read);
    int64_t position = 0;
    do {
        CurrentBulletin = ReadBulletin(file, position);
        if (Listed(CurrentBulletin))
            WriteListingRow(position, CurrentBulletin);
        ++position;
    } while (position < file.Count());
    file.Close();

    platform::ConsoleWriteLn();
    WriteColored(7, "Bulletin Number?");
    WriteColored(8, " [");
    WriteColored(15, "Quit");
    WriteColored(8, "]");
    WriteColored(7, ": ");
    platform::TextColor(15);
}

void LocateBulletin() {
    BulletinFound = false;
    if (!ChosenNumber)
        return;
    platform::TypedFile file(BulletinFileName, BulletinRecordSize, platform::TypedFile::Mode::Read);
    int64_t position = 0;
    do {
        CurrentBulletin = ReadBulletin(file, position);
        if (position == *ChosenNumber &&
            (CurrentPickerMode == PickerMode::ListActive || CurrentBulletin.Tag == EmptySlot)) {
            BulletinFound = true;
            break;
        }
        ++position;
    } while (position < file.Count());
}
