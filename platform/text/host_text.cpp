#include "platform/text/host_text.h"

#include "platform/dos/byte_file.h"
#include "platform/text/cp437.h"
#include "platform/text/utf8.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace platform {

namespace {

constexpr size_t TabColumns = 8;
constexpr char32_t ByteOrderMark = 0xFEFF;

// The code points of valid UTF-8 holding something beyond ASCII; nothing for any other bytes.
std::optional<std::u32string> DecodedUtf8(std::span<const uint8_t> bytes, bool cut_short) {
    if (std::all_of(bytes.begin(), bytes.end(), [](uint8_t byte) { return byte < 0x80; }))
        return std::nullopt;
    std::u32string code_points;
    while (!bytes.empty()) {
        const Utf8Step step = DecodeUtf8(bytes);
        if (step.status == Utf8Step::NeedMore && cut_short) break;
        if (step.status != Utf8Step::Complete) return std::nullopt;
        code_points.push_back(step.code_point);
        bytes = bytes.subspan(step.used);
    }
    if (!code_points.empty() && code_points.front() == ByteOrderMark) code_points.erase(0, 1);
    return code_points;
}

std::string Cp437Of(std::span<const uint8_t> bytes, bool cut_short) {
    const std::optional<std::u32string> code_points = DecodedUtf8(bytes, cut_short);
    if (!code_points) return std::string(bytes.begin(), bytes.end());
    std::string text;
    text.reserve(code_points->size());
    for (const char32_t code_point : *code_points)
        text.push_back(char(UnicodeToCp437(code_point).value_or('?')));
    return text;
}

std::string TabsExpanded(const std::string& text) {
    std::string expanded;
    expanded.reserve(text.size());
    size_t column = 0;
    for (const char character : text) {
        if (character == '\t') {
            // Column 3 gives 5 blanks and column 8 gives 8, so a TAB is never less than one blank.
            const size_t blanks = TabColumns - column % TabColumns;
            expanded.append(blanks, ' ');
            column += blanks;
            continue;
        }
        expanded.push_back(character);
        column = character == '\r' || character == '\n' ? 0 : column + 1;
    }
    return expanded;
}

}  // namespace

std::string HostTextToCp437(std::span<const uint8_t> bytes, bool cut_short) {
    return TabsExpanded(Cp437Of(bytes, cut_short));
}

bool ReadHostText(std::string_view dos_name, size_t max_file_bytes, std::string& text) {
    ByteFileReader file;
    if (!file.TryOpen(dos_name)) return false;
    // One byte more than wanted tells whether the file goes on beyond what is taken.
    std::vector<uint8_t> bytes(max_file_bytes + 1);
    size_t held = 0;
    while (held < bytes.size()) {
        const size_t got = file.Read(std::span(bytes).subspan(held));
        if (got == 0) break;
        held += got;
    }
    file.Close();
    const bool cut_short = held > max_file_bytes;
    text = HostTextToCp437(std::span(bytes).first(std::min(held, max_file_bytes)), cut_short);
    return true;
}

TextTail CountFileTailFrom(std::string_view dos_name, size_t offset) {
    TextTail tail;
    ByteFileReader file;
    if (!file.TryOpen(dos_name)) return tail;
    std::vector<uint8_t> block(64 * 1024);
    size_t position = 0;
    bool after_carriage_return = false;
    for (size_t got; (got = file.Read(block)) > 0; position += got)
        for (size_t i = position < offset ? std::min(offset - position, got) : 0; i < got; ++i) {
            const uint8_t byte = block[i];
            if (byte == '\r' || (byte == '\n' && !after_carriage_return))
                ++tail.lines;
            else if (byte != '\n')
                ++tail.bytes;
            after_carriage_return = byte == '\r';
        }
    file.Close();
    return tail;
}

}  // namespace platform
