// The bytes of the files Tessun reads and writes. A file is loaded byte by byte with no newline
// translation: 0xFF is dropped, the LF of a CR LF pair is dropped, and an LF that does not follow
// a CR is held as a CR, so LF-only files from Linux editors keep their lines. Loading stops once
// TextCapacity bytes are held. temp.txt holds the text with every CR written as CR LF and
// nothing added, or the two bytes of the abort marker.
#pragma once

#include "editor/text_buffer.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

constexpr std::string_view ExchangeFileName = "temp.txt";
constexpr std::string_view AbortMarker = "/a";
// Where an abandoned text is kept, written as temp.txt would hold it, beside temp.txt.
constexpr std::string_view AbandonedTextFileName = "ABANDON.TXT";

// Collects the text from a file's bytes as they are read.
class LoadedText {
public:
    bool IsFull() const { return m_bytes.size() >= TextCapacity; }
    // Takes the next byte of the file; once full, further bytes are ignored.
    void Take(uint8_t byte);
    TextBuffer Finish() { return TextBuffer(std::move(m_bytes)); }

private:
    std::string m_bytes;
    bool m_after_carriage_return = false;
};

TextBuffer DecodeLoadedBytes(std::span<const uint8_t> file_bytes);

// The saved text: each CR as CR LF, every other byte unchanged.
std::string EncodeSavedText(const TextBuffer& text);
