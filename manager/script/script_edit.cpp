// --edit: the Edit screen's change without a console. Only what the request names changes: the
// title, the read mode, the end delay, the text (replaced, read as --add reads it) and the
// posting date; the bulletin keeps its position, its tag and the callers' seen marks. Every
// value, the text included, is read and checked before KIVOTA.DAT is locked, so a slow
// standard input never holds the lock.
#include "manager/data/record_io.h"
#include "manager/data/working_state.h"
#include "manager/script/script_commands.h"
#include "manager/script/script_text.h"

#include <optional>

namespace {

// The lines --text gives, up to and including the end line "/s": the ones the Edit screen
// writes over, leaving the record's later lines as they were.
size_t NewTextLineCount(const BulletinRecord& text) {
    size_t count = 0;
    while (count < BulletinLineCount && text.Lines[count].Text() != "/s")
        ++count;
    return count + 1;
}

}  // namespace

void EditBulletinCommand(const ScriptRequest& request) {
    const std::optional<std::string> title =
        request.title ? std::optional(CheckedTitle(*request.title)) : std::nullopt;
    std::optional<platform::Date> date;
    if (request.date) date = CheckedDate(*request.date);
    Session().CurrentBulletin = BulletinRecord{};
    if (request.text) TakeScriptText(*request.text);
    const BulletinRecord new_text = Session().CurrentBulletin;

    platform::TypedFile bulletins;
    OpenBulletinFile(bulletins, true);
    const int64_t position = BulletinPosition(bulletins, request.values[0]);
    BulletinRecord bulletin = ChosenBulletin(
        bulletins, request, 1, " is deleted: --undelete it first, or --list to see the live ones");
    if (title) bulletin.Title.SetText(*title);
    if (request.every_logon) bulletin.EveryLogon = *request.every_logon ? 1 : 0;
    if (request.end_delay) bulletin.EndDelay = *request.end_delay ? 1 : 0;
    if (request.text)
        for (size_t line = 0; line < NewTextLineCount(new_text); ++line)
            bulletin.Lines[line].SetText(new_text.Lines[line].Text());
    if (date) {
        bulletin.PostedMonth = uint16_t(date->month);
        bulletin.PostedDay = uint16_t(date->day);
        bulletin.PostedYear = uint16_t(date->year - 1900);
    }
    WriteBulletin(bulletins, position, bulletin);
    bulletins.Close();
    WriteOutput("edited bulletin " + std::to_string(position) + "\n");
}
