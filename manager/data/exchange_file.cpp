// Running Tessun and reading back its answer; see exchange_file.h.
#include "manager/data/exchange_file.h"

#include "manager/data/working_state.h"

#include "common/data_files.h"
#include "platform/dos/command_interpreter.h"
#include "platform/dos/text_file.h"

#include <string>
#include <vector>

void RunEditor(std::string_view file_to_load) {
    platform::RunProgram("Tessun.Exe", {std::string(file_to_load)});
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
        if (blank_empty_lines && line.empty())
            line.push_back(' ');
        CurrentBulletin.Lines[lines_read++].SetText(line);
        abandoned = line == "/a";
    } while (!abandoned && lines_read < MaxBulletinTextLines && !exchange.AtEnd());
    while (!abandoned && !exchange.AtEnd()) {
        ++cut.lines;
        cut.characters += exchange.ReadLine(std::string::npos).size();
    }
    exchange.Close();
    if (!abandoned)
        CurrentBulletin.Lines[lines_read].SetText("/s");
    return abandoned;
}

void RemoveExchangeFile() {
    if (FileExists(ExchangeFileName))
        platform::DeleteFile(ExchangeFileName);
}
