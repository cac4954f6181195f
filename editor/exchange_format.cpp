// The bytes of the files Tessun reads and writes.
#include "editor/exchange_format.h"

#include "platform/screen/control_characters.h"

using namespace platform::control;

namespace {

// Loading takes the file's bytes one at a time and remembers only whether the previous one was a
// CR; saving goes the other way and adds an LF after each CR.
constexpr uint8_t DroppedByte = 0xFF;

}  // namespace

void LoadedText::Take(uint8_t byte) {
    if (IsFull()) return;
    const bool follows_carriage_return = m_after_carriage_return;
    // Updated before the 0xFF test, so a dropped 0xFF also clears the flag: CR, 0xFF, LF gives two
    // CRs.
    m_after_carriage_return = byte == uint8_t(LineEnd);
    if (byte == DroppedByte) return;
    if (byte == LineFeed) {
        if (!follows_carriage_return) m_bytes.push_back(LineEnd);
        return;
    }
    m_bytes.push_back(char(byte));
}

TextBuffer DecodeLoadedBytes(std::span<const uint8_t> file_bytes) {
    LoadedText loaded;
    for (const uint8_t byte : file_bytes)
        loaded.Take(byte);
    return loaded.Finish();
}

std::string EncodeSavedText(const TextBuffer& text) {
    std::string saved;
    saved.reserve(text.Length() + text.Length() / 8);
    for (const char byte : text.Bytes()) {
        saved.push_back(byte);
        if (byte == LineEnd) saved.push_back(char(LineFeed));
    }
    return saved;
}
