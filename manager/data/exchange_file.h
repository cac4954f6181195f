// Running Tessun and reading back its answer. Tessun always answers in TEMP.TXT: the text with
// CR LF line ends, or the two bytes "/a" when the sysop abandoned it.
#pragma once

#include "common/records.h"
#include "platform/dos/text_file.h"

#include <string_view>

constexpr std::string_view ExchangeFileName = "TEMP.TXT";
// The lines a bulletin's text may have: room for them and the end line that follows.
constexpr size_t MaxBulletinTextLines = BulletinLineCount - 1;

// Runs Tessun.Exe on the file and waits for it. When the sysop abandoned a text, MenuNotice
// says where Tessun kept it (ABANDON.TXT beside the board) or that it could not be kept.
void RunEditor(std::string_view file_to_load);
// What a text lost on its way into a bulletin: the lines past the 199th, and the characters
// past a line's 74th or on a line dropped.
struct TextCut {
    size_t lines = 0;
    size_t characters = 0;
};

// Reads TEMP.TXT into the Lines of CurrentBulletin and ends the text with "/s"; true when the
// editor was abandoned (a line reading exactly "/a"). With blank_empty_lines an empty line is
// stored as one blank. At most 199 lines are kept, so that the end line still fits in the
// record; the rest of a longer text is dropped, and what was dropped is counted in cut.
bool ReadExchangeFile(bool blank_empty_lines, TextCut* cut = nullptr);
// The same reading of an open text (any line ends, lines cut to 74 characters, at most 199);
// the reader is closed afterwards.
bool ReadBulletinText(platform::TextFileReader& text, bool blank_empty_lines, TextCut& cut);
// Deletes TEMP.TXT when it exists, so that no stale answer is read by the next screen.
void RemoveExchangeFile();
