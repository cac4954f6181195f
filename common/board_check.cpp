#include "common/board_check.h"

#include "common/data_files.h"
#include "common/door_config/config_file.h"
#include "common/door_config/config_line.h"
#include "common/records.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/file_access.h"

#include <cstdio>

namespace {

struct DataFileUse {
    std::string_view name;
    size_t record_size;
    std::string_view holds;
    bool door_needs;  // the door shows its "does not exist" screen without it
    bool door_writes;
    bool manager_writes;
};

// A file that is missing and not needed is made when it is first written, in the board's
// directory, whose own check covers that.
constexpr DataFileUse DataFileUses[] = {
    {BulletinFileName, BulletinRecordSize, "the bulletins", true, false, true},
    {UserFileName, UserRecordSize, "the callers' seen marks", false, true, true},
    {ColorFileName, ColorRecordSize, "the colours", false, false, true},
    {QwkAreaFileName, QwkAreaRecordSize, "the QWK area names", false, false, true},
};

std::string UserText() { return "user " + platform::RunningUserName(); }

void CheckAccess(const platform::FileFacts& facts, bool writes, BoardProblems& problems) {
    if (!facts.readable)
        problems.push_back({facts.host_path, "cannot be read by " + UserText() + " (owner " +
                                                 facts.owner +
                                                 "): " + platform::PermissionFix(facts, false)});
    if (writes && !facts.writable)
        problems.push_back({facts.host_path, "cannot be written by " + UserText() + " (owner " +
                                                 facts.owner +
                                                 "): " + platform::PermissionFix(facts, true)});
}

void CheckDataFile(const DataFileUse& use, BoardProgram program, BoardProblems& problems) {
    const platform::FileFacts facts = platform::LookAtFile(use.name);
    if (!facts.exists) {
        if (program == BoardProgram::Door && use.door_needs)
            problems.push_back({facts.host_path,
                                "does not exist, so the door shows only its message that it is "
                                "missing: run MORVEK in this directory and create a bulletin"});
        return;
    }
    if (facts.is_directory) {
        problems.push_back(
            {facts.host_path, "is a directory, not " + std::string(use.holds) +
                                  ": move it out of the way of the data file of that name"});
        return;
    }
    CheckAccess(facts, program == BoardProgram::Door ? use.door_writes : use.manager_writes,
                problems);
    if (const int64_t over = facts.size % int64_t(use.record_size))
        problems.push_back(
            {facts.host_path, "is damaged: its " + std::to_string(facts.size) + " bytes end in " +
                                  std::to_string(over) + " bytes of a cut record (records are " +
                                  std::to_string(use.record_size) +
                                  " bytes): restore it from a backup; the next run moves it aside "
                                  "as " +
                                  facts.host_path + ".damaged"});
}

// LOGFILE's file, or the directory it would be made in.
void CheckLogFile(const ConfigCheck& config, BoardProblems& problems) {
    const std::string& name = config.settings.LogFile;
    if (name.empty()) return;
    const std::string place = config.PlaceOf("LOGFILE");
    const platform::FileFacts facts = platform::LookAtFile(name);
    const std::string logged = "the call log " + facts.host_path;
    if (facts.exists) {
        if (facts.is_directory)
            problems.push_back({place, logged + " is a directory: name a file in LOGFILE"});
        else if (!facts.writable)
            problems.push_back({place, logged + " cannot be written by " + UserText() + " (owner " +
                                           facts.owner +
                                           "): " + platform::PermissionFix(facts, true)});
        return;
    }
    const size_t slash = facts.host_path.find_last_of('/');
    const platform::FileFacts directory =
        platform::LookAtFile(facts.host_path.substr(0, slash == 0 ? 1 : slash));
    if (!directory.exists || !directory.is_directory)
        problems.push_back(
            {place, logged + " cannot be made: its directory " + directory.host_path +
                        " does not exist: make it, or name a file in an existing directory"});
    else if (!directory.writable)
        problems.push_back({place, logged + " cannot be made: its directory " +
                                       directory.host_path + " cannot be written by " + UserText() +
                                       " (owner " + directory.owner +
                                       "): " + platform::PermissionFix(directory, true)});
}

}  // namespace

void CheckDataFiles(BoardProgram program, BoardProblems& problems) {
    const platform::FileFacts board = platform::LookAtFile(".");
    if (!board.exists) {
        problems.push_back({board.host_path, "the board's directory cannot be looked at (" +
                                                 board.why_not +
                                                 "): run the check in the board's directory"});
        return;
    }
    // The news files and the caller records are written aside and renamed into place there.
    if (!board.writable)
        problems.push_back({board.host_path, "the board's directory cannot be written by " +
                                                 UserText() + " (owner " + board.owner +
                                                 "): " + platform::PermissionFix(board, true)});
    for (const DataFileUse& use : DataFileUses)
        CheckDataFile(use, program, problems);
}

std::string ConfigCheck::PlaceOf(std::string_view keyword) const {
    const auto found = keyword_lines.find(keyword);
    return found == keyword_lines.end() ? path : path + " line " + std::to_string(found->second);
}

ConfigCheck CheckConfigFile(std::string_view file_name, BoardProblems& problems) {
    ConfigCheck check;
    check.path = platform::FullHostPath(file_name);
    const std::optional<std::vector<std::string>> lines = ReadConfigFileLines(file_name);
    if (!lines) {
        problems.push_back(
            {check.path,
             "is missing, so the door stops at once: run VELARIN in the board's directory, "
             "or write the file by hand"});
        return check;
    }
    check.found = true;
    for (size_t index = 0; index < lines->size(); ++index) {
        const std::string place = check.path + " line " + std::to_string(index + 1);
        ConfigLineReport report;
        const ConfigLineOutcome outcome = ApplyConfigLine(check.settings, (*lines)[index], &report);
        if (outcome == ConfigLineOutcome::Applied)
            check.keyword_lines[report.keyword] = int(index + 1);
        if (outcome == ConfigLineOutcome::InvalidParameter)
            problems.push_back(
                {place, report.fault + " (a run stops here with \"Invalid parameter\")"});
        else if (!report.fault.empty())
            problems.push_back({place, report.fault});
        if (!report.advice.empty()) problems.push_back({place, report.advice});
    }
    CheckLogFile(check, problems);
    return check;
}

int ReportBoardCheck(std::string_view program_name, const BoardProblems& problems,
                     const BoardProblems& notes) {
    std::string report;
    for (const BoardProblem& problem : problems)
        report += problem.place + ": " + problem.text + "\n";
    for (const BoardProblem& note : notes)
        report += "note: " + note.place + ": " + note.text + "\n";
    report += std::string(program_name) + " --check: ";
    report += problems.empty() ? std::string("nothing wrong found\n")
                               : std::to_string(problems.size()) +
                                     (problems.size() == 1 ? " problem\n" : " problems\n");
    const bool written = std::fwrite(report.data(), 1, report.size(), stdout) == report.size() &&
                         std::fflush(stdout) == 0;
    return problems.empty() && written ? 0 : 1;
}
