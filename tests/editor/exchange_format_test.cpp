// The bytes Tessun loads and the bytes it writes to temp.txt.
#include "editor/exchange_format.h"

#include <gtest/gtest.h>

namespace {

TextBuffer Decode(std::string_view file) {
    return DecodeLoadedBytes(std::span(reinterpret_cast<const uint8_t*>(file.data()), file.size()));
}

TEST(LoadedText, LineEndsAndDroppedBytes) {
    const struct {
        std::string_view file;
        std::string_view held;
    } cases[] = {
        {"ab\r\ncd", "ab\rcd"},          // CR LF: the LF is dropped
        {"ab\ncd\n", "ab\rcd\r"},        // a lone LF is held as a CR
        {"ab\rcd\r", "ab\rcd\r"},        // a lone CR ends a line as it is
        {"a\r\nb\nc\rd", "a\rb\rc\rd"},  // mixed in one file
        {"\r\n\n", "\r\r"},              // the second LF follows an LF, not a CR
        {"\n\r\n", "\r\r"},
        {"a\xFF"
         "b\xFF",
         "ab"},  // 0xFF is dropped
        {"a\x1A"
         "b",
         "a\x1A"
         "b"},  // 0x1A is an ordinary character
        {std::string_view("\0\x01\x1B\x7F\xFE", 5), std::string_view("\0\x01\x1B\x7F\xFE", 5)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decode(c.file).Bytes(), c.held) << c.file;
}

TEST(LoadedText, StopsAtTheCapacity) {
    EXPECT_EQ(Decode(std::string(20000, 'x')).Length(), TextCapacity);

    // Dropped bytes do not count: 7999 lines "x\r" fill the text exactly.
    std::string crlf_lines;
    for (int line = 0; line < 8000; ++line)
        crlf_lines += "x\r\n";
    const TextBuffer text = Decode(std::string(10, '\xFF') + crlf_lines);
    EXPECT_EQ(text.Length(), TextCapacity);
    EXPECT_EQ(text.Bytes().substr(TextCapacity - 2), "x\r");
}

TEST(SavedText, EveryLineEndBecomesCrLfAndNothingIsAdded) {
    const struct {
        std::string_view held;
        std::string_view saved;
    } cases[] = {
        {"abc\rd", "abc\r\nd"},
        {"abc\r", "abc\r\n"},
        {"\r\r", "\r\n\r\n"},
        {"a\x1A", "a\x1A"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EncodeSavedText(TextBuffer(std::string(c.held))), c.saved);
}

TEST(SavedText, CrLfFileComesBackUnchangedWithoutFF) {
    std::string file;
    for (int byte = 0; byte < 256; ++byte) {
        if (byte == '\n' || byte == '\r') continue;
        file.push_back(char(byte));
        if (byte % 16 == 15) file += "\r\n";
    }
    std::string without_ff = file;
    std::erase(without_ff, '\xFF');
    EXPECT_EQ(EncodeSavedText(Decode(file)), without_ff);
}

}  // namespace
