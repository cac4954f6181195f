// "User Editor" (menu key 4): the caller records of KIVOTA.USR one at a time, a name and its 99
// seen-tag slots, with commands to step, jump, search, list, rename and change slots. The file
// stays open for the whole screen; the record count is taken once on entry, so records that a
// door run appends meanwhile are reached only through the listing and the search, which read
// to the end of the file. Record positions count from 0 and are shown from 1.
#include "manager/data/caller_file.h"
#include "manager/prompts/colored_text.h"
#include "manager/prompts/key_wait.h"
#include "manager/prompts/number_prompt.h"
#include "manager/prompts/prompts.h"
#include "manager/prompts/slot_grid.h"
#include "manager/screens/global_tag_options.h"
#include "manager/screens/screens.h"
#include "manager/screens/user_listing.h"
#include "manager/screens/user_search.h"

#include "common/data_files.h"
#include "common/upper_case.h"
#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

using namespace platform::pc_color;

namespace {

constexpr std::string_view CommandKeys = "[]NnRrSsUuEeLlGgQq";
constexpr size_t NameFieldLength = 40;
constexpr int NameColumn = 7;
constexpr int NameRow = 3;

int64_t RecordCount = 0;
int64_t Current = 0;

// The pieces alternate: text in light red, then a key in white.
void WriteCommandLine(std::initializer_list<std::string_view> pieces) {
    bool key = false;
    for (std::string_view piece : pieces) {
        WriteColored(key ? White : LightRed, piece);
        key = !key;
    }
}

void DrawScreen() {
    ReadWorkingCaller(Current);
    platform::ClrScr();
    WriteColored(Yellow, "[User record " + std::to_string(Current + 1) + " of " +
                             std::to_string(RecordCount) + "]");
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    WriteColored(LightGreen, "Name: ");
    platform::TextColor(LightRed);
    platform::ConsoleWriteGlyphs(Session().WorkingCaller.Name.Text());
    platform::ConsoleWriteLn();
    WriteColored(LightGreen, "Seen Tags - ");
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    DrawSlotGrid(Session().WorkingCaller);
    WriteCommandLine({"(", "[", ") Previous, (", "]", ") Next, (", "N", ")ame, (", "R",
                      ")eset Tags, (", "S", ")earch Users, (", "U", ")ser #"});
    platform::ConsoleWriteLn();
    WriteCommandLine(
        {"(", "E", ")dit Tags, (", "L", ")ist Users, (", "G", ")lobal Options, (", "Q", ")uit: "});
    platform::TextColor(LightGray);
}

// The caller shown, wherever KIVOTA.USR holds them now; one gone from the file is left alone,
// and the sysop told so.
void ChangeShownCaller(const std::function<void(UserRecord&)>& change) {
    const std::optional<int64_t> position = ChangeWorkingCaller(Current, change);
    RecordCount = Session().CallerFile.Count();
    if (position) {
        Current = *position;
        return;
    }
    Current = std::min(Current, std::max<int64_t>(RecordCount - 1, 0));
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    WriteColored(LightRed, "That caller is no longer in KIVOTA.USR: nothing was changed. ");
    EnterPause();
}

void Rename() {
    platform::GotoXY(NameColumn, NameRow);
    platform::TextColor(White);
    std::string name(Session().WorkingCaller.Name.Text());
    EditField(name, NameFieldLength);
    ChangeShownCaller([&](UserRecord& caller) { caller.Name.SetText(UpperCase(name)); });
}

// Any key answers this question; only Y or y empties the slots.
void ResetTags() {
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    if (!AskYesNoAnyKey("Are Your Sure?")) return;
    ChangeShownCaller([](UserRecord& caller) { caller.SeenTags.fill(EmptySlot); });
}

// 0 and 1 both name the first record; a number beyond the last, or none, changes nothing.
void GotoUser() {
    const std::optional<int> number = AskThreeDigits(LightGreen, "\r\n\r\nGoto User : ");
    if (!number) return;
    const int64_t position = *number > 0 ? *number - 1 : 0;
    if (position < RecordCount) Current = position;
}

void EditTag() {
    const std::optional<int> slot = AskThreeDigits(LightGreen, "\r\n\r\nTag Number : ");
    if (!slot || *slot < 1 || *slot > int(SeenTagSlots)) return;
    platform::ConsoleWriteLn();
    const std::optional<int> value =
        AskThreeDigits(White, "New Tag \xFA " + std::to_string(*slot) + ": ");
    if (!value) return;
    platform::ConsoleWriteLn();
    if (!AskYesNo("Are Your Sure?", false)) return;
    ChangeShownCaller(
        [&](UserRecord& caller) { caller.SeenTags[size_t(*slot - 1)] = int16_t(*value); });
}

// False for Q and q.
bool RunCommand(char command) {
    switch (command) {
        case '[':
            Current = Current == 0 ? RecordCount - 1 : Current - 1;
            break;
        case ']':
            Current = Current + 1 >= RecordCount ? 0 : Current + 1;
            break;
        case 'N':
        case 'n':
            Rename();
            break;
        case 'R':
        case 'r':
            ResetTags();
            break;
        case 'S':
        case 's':
            Current = SearchUsers(Current);
            break;
        case 'U':
        case 'u':
            GotoUser();
            break;
        case 'E':
        case 'e':
            EditTag();
            break;
        case 'L':
        case 'l':
            ListUsers(Current);
            break;
        case 'G':
        case 'g':
            GlobalTagOptions(RecordCount, Current);
            break;
        default:
            return false;
    }
    return true;
}

}  // namespace

void UserEditor() {
    if (!FileExists(UserFileName)) {
        ShowMissingFile(UserFileName, 400, 400);
        return;
    }
    OpenCallerFile();
    RecordCount = Session().CallerFile.Count();
    Current = 0;
    do
        DrawScreen();
    while (RunCommand(ReadKeyAmong(CommandKeys)));
    Session().CallerFile.Close();
}
