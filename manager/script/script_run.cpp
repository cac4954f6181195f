// The script commands' shared steps: the dispatch, the refusal, and the checks that come before
// any change. A stop on an I/O error while a command runs (its message already on standard
// error) ends it with exit code 1 as well, so a script sees 0, 1 or 2 only.
#include "manager/script/script_commands.h"

#include "manager/data/record_io.h"

#include "common/data_files.h"
#include "platform/dos/file_access.h"
#include "platform/start/exit_chain.h"
#include "platform/start/standard_error.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace {

// Runs one request and gives the commands their common steps: refusing, printing, reading numbers,
// and opening and locking KIVOTA.DAT. RunScriptRequest puts its exit procedure in place first,
// then calls a single command, and reaches the halt with code 0 only when that command returns. A
// refusal does not return, so the results of ParseNumberIn and BulletinPosition need no further
// test by their callers.
constexpr int RefusedExitCode = 1;

// A script acts on what a command printed: output lost to a full disk or to a pipe whose reader
// has gone must not pass for a report given.
void RequireOutputWritten() {
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return;
    const std::string reason = errno != 0 ? std::strerror(errno) : "write error";
    RefuseRequest("standard output could not be written (" + reason +
                  "): the command was carried out, but what it printed is lost");
}

// A command ended by SIGTERM, SIGHUP or SIGINT (Ctrl-C) was not carried out: the script must
// not read the signal's exit code (0 for SIGTERM and SIGHUP) as done.
void ReportIoStopAsRefusal() {
    if (!platform::HaltSignalName().empty()) {
        const std::string_view signal = platform::HaltSignalName();
        std::fprintf(stderr, "morvek: stopped by %.*s before the command was done\n",
                     int(signal.size()), signal.data());
        platform::Halt(RefusedExitCode);
    }
    if (!platform::HaltMessage().empty() && platform::HaltExitCode() > 2)
        platform::Halt(RefusedExitCode);
}

std::string TwoDigits(unsigned number) { return (number < 10 ? "0" : "") + std::to_string(number); }

}  // namespace

void RunScriptRequest(const ScriptRequest& request) {
    platform::InstallExitProcedure(ReportIoStopAsRefusal);
    switch (request.command) {
        case ScriptCommand::List:
            ListBulletins(request);
            break;
        case ScriptCommand::Add:
            AddBulletin(request);
            break;
        case ScriptCommand::Edit:
            EditBulletinCommand(request);
            break;
        case ScriptCommand::Show:
            ShowBulletin(request);
            break;
        case ScriptCommand::Delete:
            DeleteBulletinCommand(request);
            break;
        case ScriptCommand::Undelete:
            UndeleteBulletinCommand(request);
            break;
        case ScriptCommand::Retag:
            RetagBulletin(request);
            break;
        case ScriptCommand::Purge:
            PurgeCommand(request);
            break;
        case ScriptCommand::DeletePostedBefore:
            DeletePostedBefore(request);
            break;
        case ScriptCommand::Callers:
            ListCallers(request);
            break;
        case ScriptCommand::ResetCaller:
            ResetCaller(request);
            break;
        case ScriptCommand::News:
            RebuildNews(request);
            break;
        case ScriptCommand::Html:
            WriteNewsPage(request);
            break;
        case ScriptCommand::Check:
            CheckBoard(request);
            break;
        case ScriptCommand::QwkAreas:
            BuildQwkAreas(request);
            break;
    }
    RequireOutputWritten();
    platform::Halt(0);
}

void RefuseRequest(std::string_view reason) {
    platform::WriteStandardErrorNow("morvek: " + std::string(reason));
    platform::Halt(RefusedExitCode);
}

void WriteOutput(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

int ParseNumberIn(std::string_view text, std::string_view what, int lowest, int highest) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const std::string range = std::to_string(lowest) + " to " + std::to_string(highest);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        number < lowest || number > highest)
        RefuseRequest(std::string(what) + " \"" + std::string(text) +
                      "\" is not a whole number from " + range);
    return number;
}

void OpenBulletinFile(platform::TypedFile& bulletins, bool locked) {
    if (!FileExists(BulletinFileName))
        RefuseRequest(
            "KIVOTA.DAT is missing: run morvek in the board's directory, or add a bulletin first");
    const auto mode =
        locked ? platform::TypedFile::Mode::ReadWrite : platform::TypedFile::Mode::Read;
    if (locked) RequireWritable({BulletinFileName});
    bulletins.Open(BulletinFileName, BulletinRecordSize, mode);
    // A purge may rename its result over the file while this one waits for the lock: the lock
    // follows to the file that the name now gives.
    if (locked)
        bulletins.LockExclusive();
    else
        bulletins.LockShared();
    if (!bulletins.IsOpen())
        RefuseRequest("KIVOTA.DAT was deleted by another program meanwhile: nothing changed");
    if (const int64_t partial = bulletins.PartialRecordBytes())
        RefuseRequest("KIVOTA.DAT ends in " + std::to_string(partial) +
                      " bytes of a cut record (records are 15267 bytes): restore it from a backup");
}

int64_t BulletinPosition(const platform::TypedFile& bulletins, std::string_view text) {
    const int64_t count = bulletins.Count();
    if (count == 0) RefuseRequest("KIVOTA.DAT holds no bulletins");
    return ParseNumberIn(text, "position", 0, int(count - 1));
}

BulletinRecord ChosenBulletin(const platform::TypedFile& bulletins, const ScriptRequest& request,
                              uint8_t required_active, std::string_view state_refusal) {
    const int64_t position = BulletinPosition(bulletins, request.values[0]);
    const BulletinRecord bulletin = ReadBulletin(bulletins, position);
    if (bulletin.Active != required_active)
        RefuseRequest("bulletin " + std::to_string(position) + std::string(state_refusal));
    return bulletin;
}

void RequireWritable(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        if (platform::CanWrite(name)) continue;
        const platform::FileFacts facts = platform::LookAtFile(name);
        const std::string what =
            name == "." ? "the board's directory " + facts.host_path : facts.host_path;
        if (!facts.exists) RefuseRequest(what + " cannot be written: " + facts.why_not);
        RefuseRequest(what + " cannot be written by user " + platform::RunningUserName() +
                      " (owner " + facts.owner + "): " + platform::PermissionFix(facts, true));
    }
}

ColorRecord BoardColors() {
    return FileExists(ColorFileName) ? LoadColorRecord(DoorDefaultColors) : DoorDefaultColors;
}

std::string FullPostingDate(const BulletinRecord& bulletin) {
    return std::to_string(1900 + bulletin.PostedYear) + "-" + TwoDigits(bulletin.PostedMonth) +
           "-" + TwoDigits(bulletin.PostedDay);
}
