#include "platform/text/utf8.h"

namespace platform {

void AppendUtf8(std::string& text, char32_t code_point) {
    if (code_point < 0x80) {
        text.push_back(char(code_point));
    } else if (code_point < 0x800) {
        // U+00E9 becomes 0xC3 0xA9: the upper five bits go into the lead byte, the lower six into
        // the second.
        text.push_back(char(0xC0 | code_point >> 6));
        text.push_back(char(0x80 | (code_point & 0x3F)));
    } else if (code_point < 0x10000) {
        text.push_back(char(0xE0 | code_point >> 12));
        text.push_back(char(0x80 | (code_point >> 6 & 0x3F)));
        text.push_back(char(0x80 | (code_point & 0x3F)));
    } else {
        text.push_back(char(0xF0 | code_point >> 18));
        text.push_back(char(0x80 | (code_point >> 12 & 0x3F)));
        text.push_back(char(0x80 | (code_point >> 6 & 0x3F)));
        text.push_back(char(0x80 | (code_point & 0x3F)));
    }
}

Utf8Step DecodeUtf8(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return Utf8Step{Utf8Step::NeedMore, 0, 0};
    const uint8_t lead = bytes[0];
    if (lead < 0x80) return Utf8Step{Utf8Step::Complete, lead, 1};

    size_t length = 0;
    char32_t code_point = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code_point = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code_point = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code_point = lead & 0x07, smallest = 0x10000;
    } else {
        return Utf8Step{Utf8Step::Invalid, 0, 1};
    }
    for (size_t index = 1; index < length; ++index) {
        if (index >= bytes.size()) return Utf8Step{Utf8Step::NeedMore, 0, 0};
        if ((bytes[index] & 0xC0) != 0x80) return Utf8Step{Utf8Step::Invalid, 0, 1};
        code_point = code_point << 6 | (bytes[index] & 0x3F);
    }
    const bool surrogate = code_point >= 0xD800 && code_point <= 0xDFFF;
    if (code_point < smallest || code_point > 0x10FFFF || surrogate)
        return Utf8Step{Utf8Step::Invalid, 0, 1};
    return Utf8Step{Utf8Step::Complete, code_point, length};
}

}  // namespace platform
