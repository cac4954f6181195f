// Running Tessun and reading back its answer; see exchange_file.h.
#include "manager/data/exchange_file.h"

#include "manager/data/working_state.h"

#include "common/data_files.h"
#include "platform/dos/command_interpreter.h"
#include "platform/dos/text_file.h"

#include <string>
#include <vector>

namespace {

// Room for the text and the end line that follows it.
constexpr size_t MaxTextLines = BulletinLineCount - 1;

}  // namespace

void RunEditor(std::string_view file_to_load) {
    platform::RunProgram("Tessun.Exe", {std::string(file_to_load)});
}

// True means the text was abandoned. CurrentBulletin has been overwritten by then, so a caller
// that wants the old text back must keep its own copy.
bool ReadExchangeFile(bool blank_empty_lines) {
    platform::TextFileReader exchange;
    exchange.Open(ExchangeFileName);
    return ReadBulletinText(exchange, blank_empty_lines);
}

bool ReadBulletinText(platform::TextFileReader& exchange, bool blank_empty_lines) {
    size_t lines_read = 0;
    bool abandoned = false;
    do {
        std::string line = exchange.ReadLine(BulletinLineLength);
        if (blank_empty_lines && line.empty())
            line.push_back(' ');
        CurrentBulletin.Lines[lines_read++].SetText(line);
        abandoned = line == "/a";
    } while (!abandoned && lines_read < MaxTextLines && !exchange.AtEnd());
    exchange.Close();
    // The loop stops at MaxTextLines, which leaves lines_read on a free line for the end mark. An
    // abandoned text keeps its "/a" and gets no mark.
    if (!abandoned)
        CurrentBulletin.Lines[lines_read].SetText("/s");
    return abandoned;
}

void RemoveExchangeFile() {
    if (FileExists(ExchangeFileName))
        platform::DeleteFile(ExchangeFileName);
}
