// Running Tessun and reading back its answer; see exchange_file.h.
#include "manager/data/exchange_file.h"

#include "manager/data/working_state.h"

#include "common/data_files.h"
#include "platform/dos/command_interpreter.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/file_access.h"
#include "platform/dos/text_file.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// Tessun's name for the last text the sysop abandoned, and its exit code when it could not keep it.
constexpr std::string_view AbandonedTextFileName = "ABANDON.TXT";
constexpr int AbandonedTextNotKept = 2;

// The line keeps its end (the file's name) when the path is too long for one screen row.
std::string FitsOneRow(std::string line) {
    constexpr size_t Width = 79;
    return line.size() <= Width ? line : "..." + line.substr(line.size() - (Width - 3));
}

}  // namespace

// Tessun replaces ABANDON.TXT whole (a new file) when it keeps an abandoned text: a version
// other than the one before the run is that text.
void RunEditor(std::string_view file_to_load) {
    const std::optional<platform::FileVersion> before =
        platform::FileVersionOf(AbandonedTextFileName);
    const int exit_code = platform::RunProgram("Tessun.Exe", {std::string(file_to_load)});
    const std::string path = platform::FullHostPath(AbandonedTextFileName);
    if (exit_code == AbandonedTextNotKept)
        Session().MenuNotice = FitsOneRow("The abandoned text could not be kept in " + path);
    else if (platform::FileVersionOf(AbandonedTextFileName) != before)
        Session().MenuNotice = FitsOneRow("The abandoned text is kept in " + path);
}

bool ReadExchangeFile(bool blank_empty_lines, TextCut* cut) {
    platform::TextFileReader exchange;
    exchange.Open(ExchangeFileName);
    TextCut ignored;
    return ReadBulletinText(exchange, blank_empty_lines, cut ? *cut : ignored);
}

bool ReadBulletinText(platform::TextFileReader& exchange, bool blank_empty_lines, TextCut& cut) {
    cut = {};
    size_t lines_read = 0;
    bool abandoned = false;
    do {
        std::string line = exchange.ReadLine(std::string::npos);
        if (line.size() > BulletinLineLength) {
            cut.characters += line.size() - BulletinLineLength;
            line.resize(BulletinLineLength);
        }
        if (blank_empty_lines && line.empty()) line.push_back(' ');
        Session().CurrentBulletin.Lines[lines_read++].SetText(line);
        abandoned = line == "/a";
    } while (!abandoned && lines_read < MaxBulletinTextLines && !exchange.AtEnd());
    while (!abandoned && !exchange.AtEnd()) {
        ++cut.lines;
        cut.characters += exchange.ReadLine(std::string::npos).size();
    }
    exchange.Close();
    if (!abandoned) Session().CurrentBulletin.Lines[lines_read].SetText("/s");
    return abandoned;
}

void RemoveExchangeFile() {
    if (FileExists(ExchangeFileName)) platform::DeleteFile(ExchangeFileName);
}
