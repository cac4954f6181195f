// UTF-8 encoding of one code point and resumable decoding of one from the front of a byte run
// (a sequence split across two reads answers NeedMore and is decoded once the rest arrives).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace platform {

void AppendUtf8(std::string& text, char32_t code_point);

struct Utf8Step {
    enum Status { Complete, NeedMore, Invalid };
    Status status = Invalid;
    char32_t code_point = 0;
    size_t used = 0;  // bytes taken: the sequence when Complete, 1 when Invalid, 0 for NeedMore
};
// Overlong forms, surrogates and values past U+10FFFF are Invalid.
Utf8Step DecodeUtf8(std::span<const uint8_t> bytes);

}  // namespace platform
