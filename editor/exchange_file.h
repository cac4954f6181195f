// Tessun's files: the text file named on the command line, read once at start-up, temp.txt in
// the current directory, the answer to MORVEK, and ABANDON.TXT beside it, the last text abandoned. An existing TEMP.TXT in any
// case is the one replaced, since MORVEK reads it back as "TEMP.TXT".
#pragma once

#include "editor/text_buffer.h"

#include <string_view>

// The text of the named file, a Linux text file's TABs and UTF-8 turned into CP437 text
// (platform/text/host_text.h); a file that cannot be opened gives an empty text. A file longer
// than the text holds is loaded up to TextCapacity characters, and what was left out is
// counted: the lines that begin after it and its characters (beyond the first 128 KB of the
// file, its bytes).
struct LoadedFile {
    TextBuffer text;
    size_t lines_cut = 0;
    size_t characters_cut = 0;
};
LoadedFile LoadTextFile(std::string_view dos_name);

// Write temp.txt: the text with CR LF line ends, or the abort marker. False when temp.txt cannot
// be created; a failed write after that is the stop on I/O errors.
bool WriteSavedText(const TextBuffer& text);
bool WriteAbortMarker();
// The text the sysop abandons, kept in ABANDON.TXT (replacing the one kept before), so that a
// stray Esc costs no bulletin; false when it cannot be written.
bool KeepAbandonedText(const TextBuffer& text);
