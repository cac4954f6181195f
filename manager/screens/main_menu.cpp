// The main menu: three raised boxes on light grey, the count of live bulletins, and the keys
// that start the screens. Columns and rows count from 1, as GotoXY takes them.
#include "manager/data/record_io.h"
#include "manager/data/working_state.h"
#include "manager/prompts/colored_text.h"
#include "manager/prompts/prompts.h"
#include "manager/screens/screens.h"

#include "common/data_files.h"
#include "platform/dos/typed_file.h"
#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"

#include <string>

using namespace platform::pc_color;

namespace {

struct MenuEntry {
    char key;
    std::string_view label;
    void (*screen)();
    int column;  // the box's first column
    int row;
};

constexpr int LeftBox = 9;
constexpr int RightBox = 44;

constexpr MenuEntry Entries[] = {
    {'1', "Create News Bulletin", CreateBulletin, LeftBox, 5},
    {'2', "Edit News Bulletin", EditBulletin, LeftBox, 6},
    {'3', "Modify Tag", EditBulletinTag, LeftBox, 7},
    {'4', "User Editor", UserEditor, LeftBox, 8},
    {'5', "View News Bulletin", ViewBulletin, LeftBox, 9},
    {'6', "Import Ascii File", ImportAsciiFile, LeftBox, 10},
    {'7', "Extract Bulletin", ExtractBulletin, LeftBox, 11},
    {'8', "Delete A Bulletin", DeleteBulletin, LeftBox, 12},
    {'9', "Un-Delete A Bulletin", UndeleteBulletin, LeftBox, 13},
    {'A', "QWK Reference Config", QwkReferenceConfig, RightBox, 12},
    {'B', "Color Configuration", ColorConfiguration, RightBox, 13},
};

// One row of a 30-column raised box, with the white block left of it and the dark grey block
// right of it. black is drawn in black on light grey, white in white on light grey.
void WriteBoxRow(int column, int row, std::string_view black, std::string_view white) {
    platform::GotoXY(column - 1, row);
    platform::TextBackground(Black);
    WriteColored(White, "\xDB");
    platform::TextBackground(LightGray);
    WriteColored(Black, black);
    WriteColored(White, white);
    platform::TextBackground(Black);
    WriteColored(DarkGray, "\xDB");
}

void DrawBox(int column, int top, int bottom) {
    const std::string line(26, '\xC4');
    WriteBoxRow(column, top, " \xDA" + line, "\xBF ");
    for (int row = top + 1; row < bottom; ++row)
        WriteBoxRow(column, row, " \xB3" + std::string(26, ' '), "\xB3 ");
    WriteBoxRow(column, bottom, " \xC0", line + "\xD9 ");
}

void DrawEntry(const MenuEntry& entry) {
    platform::GotoXY(entry.column + 2, entry.row);
    platform::TextBackground(LightGray);
    WriteColored(Black, " ");
    WriteColored(Blue, "[");
    WriteColored(Red, std::string(1, entry.key));
    WriteColored(Blue, "]");
    std::string field = " " + std::string(entry.label);
    field.resize(22, ' ');
    WriteColored(Black, field);
    platform::TextBackground(Black);
}

int LiveBulletinCount() {
    if (!FileExists(BulletinFileName)) return 0;
    platform::TypedFile file(BulletinFileName, BulletinRecordSize, platform::TypedFile::Mode::Read);
    int live = 0;
    for (int64_t position = 0; position < file.Count(); ++position)
        live += ReadBulletin(file, position).Active == 1;
    return live;
}

void DrawMenu(int live_bulletins) {
    platform::ClrScr();
    ScreenHeading("Morvek 1.3", 30);
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();

    DrawBox(LeftBox, 4, 14);
    DrawBox(RightBox, 4, 6);
    DrawBox(RightBox, 11, 14);
    for (const MenuEntry& entry : Entries)
        DrawEntry(entry);
    platform::GotoXY(40, 9);
    WriteColored(DarkGray, "   [");
    WriteColored(Yellow, "Command");
    WriteColored(DarkGray, "]");
    WriteColored(LightGray, ":");

    platform::GotoXY(25, 19);
    WriteColored(LightCyan, "\xFA");
    WriteColored(LightRed, " Sysop Manager For Kivota News ");
    WriteColored(LightCyan, "\xFA");
    platform::GotoXY(11, 20);
    for (std::string_view part :
         {" Compose And Edit Bulletins ", " Tag Callers ", " Build QWK News "}) {
        WriteColored(LightCyan, "\xFA");
        WriteColored(LightBlue, part);
    }
    WriteColored(LightCyan, "\xFA");
    platform::GotoXY(1, 22);
    WriteColored(DarkGray, std::string(24, ' ') + "[ ");
    WriteColored(Yellow, "Tested With Renegade 7.17");
    WriteColored(DarkGray, " ]");
    if (!Session().MenuNotice.empty()) {
        platform::GotoXY(1, 24);
        WriteColored(LightGray, Session().MenuNotice);
        Session().MenuNotice.clear();
    }

    platform::GotoXY(47, 5);
    platform::TextBackground(LightGray);
    WriteColored(White, "Bulletins In Record");
    WriteColored(DarkGray, " [");
    WriteColored(Yellow, std::to_string(live_bulletins));
    WriteColored(DarkGray, "]");

    platform::TextColor(White);
    platform::TextBackground(Black);
    platform::GotoXY(54, 9);
}

// The letter keys answer in either case, the digits as they are.
bool Selects(const MenuEntry& entry, uint8_t character) {
    const bool letter = entry.key >= 'A' && entry.key <= 'Z';
    return character == entry.key || (letter && character == entry.key + ('a' - 'A'));
}

// Waits for a menu key; every other key is ignored unseen. An extended key arrives whole, so
// its scan code (0x41 for F7, 0x51 for PgDn) never passes for a letter.
const MenuEntry* ReadMenuChoice() {
    for (;;) {
        const platform::BiosKey key = platform::ReadBiosKey();
        if (key.character == 'Q' || key.character == 'q') return nullptr;
        for (const MenuEntry& entry : Entries)
            if (Selects(entry, key.character)) return &entry;
    }
}

}  // namespace

void MainMenu() {
    for (;;) {
        Session().MenuBulletinCount = LiveBulletinCount();
        DrawMenu(Session().MenuBulletinCount);
        const MenuEntry* chosen = ReadMenuChoice();
        if (!chosen) {
            platform::ClrScr();
            return;
        }
        chosen->screen();
    }
}
