// The script commands on the bulletins of KIVOTA.DAT: list, show, delete, undelete, retag,
// purge and the deletion of those posted before a date. Each change takes KIVOTA.DAT locked and
// goes through the procedure its screen uses.
#include "manager/data/bulletin_changes.h"
#include "manager/data/record_io.h"
#include "manager/screens/start_up.h"
#include "manager/script/json_array_output.h"
#include "manager/script/output_pieces.h"
#include "manager/script/script_commands.h"

#include "common/caller_page.h"
#include "common/data_files.h"
#include "platform/dos/file_access.h"
#include "platform/dos/record_pass.h"
#include "platform/text/cp437.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <span>
#include <string>
#include <tuple>

namespace {

// The commands that name one bulletin turn values[0] into a position, check that record's Active
// field against the state they need, and only then print or change it. The changing commands open
// the file locked and hold the lock from the first read to Close, so the record that was checked
// is the record that is changed. Checks stand before the change procedures because RefuseRequest
// ends the program on the spot. Results are printed after the file is closed.
constexpr int HighestTag = 999;  // the tag editor takes three digits

// ANSI for standard output: CP437 as BBS art is, or UTF-8 for a UTF-8 terminal.
std::string AnsiForOutput(std::string_view cp437) {
    return platform::StandardOutputIsUtf8Terminal() ? platform::Cp437ToUtf8(cp437)
                                                    : std::string(cp437);
}

std::string Padded(std::string text, size_t width) {
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

std::string ListingLine(int64_t position, const BulletinRecord& bulletin) {
    return Padded(std::to_string(position), 4) + "  " + Padded(std::to_string(bulletin.Tag), 4) +
           "  " + FullPostingDate(bulletin) + "  " +
           (bulletin.Active == 1 ? "active " : "deleted") + "  " +
           (bulletin.EveryLogon == 1 ? "every-logon" : "once       ") + "  " +
           (bulletin.EndDelay == 1 ? "delay   " : "no-delay") + "  " +
           Padded(std::to_string(BulletinTextLines(bulletin)), 5) + "  " +
           platform::Cp437GlyphsToUtf8(bulletin.Title.Text()) + "\n";
}

constexpr std::string_view ListingHeading =
    " POS   TAG  POSTED      STATE    READ         END       LINES  TITLE\n";

// The title is converted whatever the terminal is, because dump() throws on strings that are not
// valid UTF-8. Flags are true only for a stored 1.
nlohmann::json ListingEntry(int64_t position, const BulletinRecord& bulletin) {
    return {{"position", position},
            {"tag", bulletin.Tag},
            {"title", platform::Cp437GlyphsToUtf8(bulletin.Title.Text())},
            {"posted", FullPostingDate(bulletin)},
            {"active", bulletin.Active == 1},
            {"every_logon", bulletin.EveryLogon == 1},
            {"end_delay", bulletin.EndDelay == 1},
            {"lines", BulletinTextLines(bulletin)}};
}

// Changing a bulletin empties or moves callers' seen marks: KIVOTA.USR must take the change,
// and its directory the new file that replaces it whole.
void RequireWritableCallers() {
    if (FileExists(UserFileName)) RequireWritable({UserFileName, "."});
}

}  // namespace

void ListBulletins(const ScriptRequest& request) {
    platform::TypedFile bulletins;
    OpenBulletinFile(bulletins, false);
    OutputPieces output(WriteOutput);
    JsonArrayOutput entries(output);
    if (!request.json) output.Add(ListingHeading);
    platform::ForEachRecord(bulletins, [&](int64_t position, std::span<const uint8_t> bytes) {
        const BulletinRecord bulletin = DecodeBulletinRecord(bytes.first<BulletinRecordSize>());
        if (request.json)
            entries.Add(ListingEntry(position, bulletin));
        else
            output.Add(ListingLine(position, bulletin));
    });
    bulletins.Close();
    if (request.json) entries.Finish();
    output.Finish();
}

void ShowBulletin(const ScriptRequest& request) {
    platform::TypedFile bulletins;
    OpenBulletinFile(bulletins, false);
    const BulletinRecord bulletin = ChosenBulletin(
        bulletins, request, 1, " is deleted: --undelete it first, or --list to see the live ones");
    bulletins.Close();
    if (request.ansi) {
        WriteOutput(
            AnsiForOutput(CallerPageAnsi(CallerPageSteps(bulletin, BoardColors())) + "\x1B[0m"));
        return;
    }
    std::string text;
    for (size_t line = 0; line < BulletinTextLines(bulletin); ++line)
        text += std::string(bulletin.Lines[line].Text()) + "\n";
    WriteOutput(platform::Cp437ToUtf8(text));
}

void DeleteBulletinCommand(const ScriptRequest& request) {
    platform::TypedFile bulletins;
    OpenBulletinFile(bulletins, true);
    const int64_t position = BulletinPosition(bulletins, request.values[0]);
    // Called for its refusal alone; the record it returns is not needed.
    ChosenBulletin(bulletins, request, 1, " is deleted already (--undelete brings it back)");
    // Must come before the change, or KIVOTA.DAT could be altered and the callers' marks then fail
    // to follow.
    RequireWritableCallers();
    DeleteBulletinAt(bulletins, position);
    bulletins.Close();
    WriteOutput("deleted bulletin " + std::to_string(position) + "\n");
}

void UndeleteBulletinCommand(const ScriptRequest& request) {
    platform::TypedFile bulletins;
    OpenBulletinFile(bulletins, true);
    const int64_t position = BulletinPosition(bulletins, request.values[0]);
    ChosenBulletin(bulletins, request, 0, " is not deleted");
    UndeleteBulletinAt(bulletins, position);
    const BulletinRecord live = ReadBulletin(bulletins, position);
    bulletins.Close();
    WriteOutput("undeleted bulletin " + std::to_string(position) + " with tag " +
                std::to_string(live.Tag) + "\n");
}

void RetagBulletin(const ScriptRequest& request) {
    platform::TypedFile bulletins;
    OpenBulletinFile(bulletins, true);
    const int64_t position = BulletinPosition(bulletins, request.values[0]);
    BulletinRecord bulletin =
        ChosenBulletin(bulletins, request, 1, " is deleted: only a live bulletin has a tag");
    const int16_t new_tag = int16_t(ParseNumberIn(request.values[1], "tag", 0, HighestTag));
    if (new_tag == EmptySlot)
        RefuseRequest(
            "tag 100 is the mark of an empty seen slot and of deleted bulletins: choose another");
    if (LiveBulletinCarries(bulletins, new_tag))
        RefuseRequest("tag " + std::to_string(new_tag) +
                      " is already in use by a live bulletin (--list shows the tags)");
    RequireWritableCallers();
    const int16_t old_tag = bulletin.Tag;
    bulletin.Tag = new_tag;
    RetagBulletinAt(bulletins, position, old_tag, bulletin, request.re_view);
    bulletins.Close();
    WriteOutput("bulletin " + std::to_string(position) + " has tag " + std::to_string(new_tag) +
                (request.re_view ? ", to be read again by every caller\n" : "\n"));
}

void PurgeCommand(const ScriptRequest&) {
    RequireWritable({"."});
    platform::TypedFile bulletins;
    OpenBulletinFile(bulletins, true);
    int64_t deleted = 0;
    for (int64_t position = 0; position < bulletins.Count(); ++position)
        deleted += ReadBulletin(bulletins, position).Active == 1 ? 0 : 1;
    const int64_t kept = bulletins.Count() - deleted;
    if (!PurgeDeletedBulletins(bulletins))
        RefuseRequest(
            "KIVOTA.DOT could not replace KIVOTA.DAT: KIVOTA.DAT still holds every bulletin, "
            "KIVOTA.DOT the purged set");
    bulletins.Close();
    WriteOutput("purged " + std::to_string(deleted) + " deleted bulletins, " +
                std::to_string(kept) + " kept\n");
}

void DeletePostedBefore(const ScriptRequest& request) {
    const platform::Date before = CheckedDate(request.values[0]);
    const auto posted_before = [&](const BulletinRecord& bulletin) {
        const int year = 1900 + bulletin.PostedYear;
        return std::tuple(year, int(bulletin.PostedMonth), int(bulletin.PostedDay)) <
               std::tuple(before.year, before.month, before.day);
    };
    platform::TypedFile bulletins;
    OpenBulletinFile(bulletins, true);
    RequireWritableCallers();
    nlohmann::json entries = nlohmann::json::array();
    std::string text(ListingHeading);
    for (int64_t position = 0; position < bulletins.Count(); ++position) {
        const BulletinRecord bulletin = ReadBulletin(bulletins, position);
        if (bulletin.Active != 1 || !posted_before(bulletin) ||
            (request.keep_every_logon && bulletin.EveryLogon == 1))
            continue;
        DeleteBulletinAt(bulletins, position);
        entries.push_back(ListingEntry(position, bulletin));
        text += ListingLine(position, bulletin);  // as it was: live, with its tag
    }
    bulletins.Close();
    const std::string summary = "deleted " + std::to_string(entries.size()) +
                                " bulletins posted before " + request.values[0] + "\n";
    WriteOutput(request.json ? entries.dump(2) + "\n" : entries.empty() ? summary : text + summary);
}
