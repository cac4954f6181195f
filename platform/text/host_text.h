// Text files written on the host, for programs that think in CP437. A Linux editor saves UTF-8
// and keeps TABs; a DOS file is CP437 bytes. A file that is valid UTF-8 and holds a character
// beyond ASCII is decoded, each character becoming its CP437 code, or "?" when CP437 has none
// (a byte-order mark at the start is dropped: it is no character of the text). Any other file,
// plain ASCII, CP437 or broken UTF-8, is taken as CP437 bytes, as it always was. Then every TAB
// becomes blanks up to the next multiple of 8 columns, counted from the last CR or LF, since a
// bulletin's lines and Tessun's screen have no TAB stops. Line ends are left as they are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// cut_short: the bytes are only the start of the file, so a UTF-8 sequence cut at their end is
// no fault of the file.
std::string HostTextToCp437(std::span<const uint8_t> bytes, bool cut_short = false);

// HostTextToCp437 of the file's first max_file_bytes bytes (the whole file when it is no longer,
// and the UTF-8 question decided on what was read); false when the file cannot be opened.
bool ReadHostText(std::string_view dos_name, size_t max_file_bytes, std::string& text);

// What a file holds from byte offset on, read to its end in blocks: its lines (each line end,
// CR LF counted once) and its other bytes; for the part of a long file that is not loaded.
struct TextTail {
    size_t lines = 0;
    size_t bytes = 0;
};
TextTail CountFileTailFrom(std::string_view dos_name, size_t offset);

}  // namespace platform
