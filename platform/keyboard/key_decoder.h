// Turns the bytes a terminal sends for its keys into BIOS keys. Pure and resumable: DecodeKey
// looks at the bytes received so far and answers one key with the bytes it used, NeedMore when
// they may be the start of a longer sequence, or NotAKey for bytes that stand for no PC key (an
// unknown escape sequence, bytes that are not UTF-8) to be dropped. Only the caller waits: after a
// short quiet spell it asks again with more_may_follow false, and a pending ESC becomes Escape.
//
// Extended keys arrive as character 0 and the PC scan code; Alt+letter is ESC and the letter;
// Backspace (DEL or BS) is 8, Enter (CR or LF) is 13; UTF-8 characters become their CP437 codes,
// and one that CP437 lacks becomes "?".
#pragma once

#include "platform/keyboard/bios_key.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct DecodedKey {
    enum Status { Key, NeedMore, NotAKey };
    Status status = NeedMore;
    BiosKey key;
    size_t used = 0;
};

class KeyDecoder {
public:
    // Knows the sequences that xterm, VT220, rxvt and the Linux console send in either cursor-key
    // mode; the terminal's own terminfo entries are added with AddSequence.
    KeyDecoder();
    void AddSequence(std::string_view bytes, BiosKey key);

    DecodedKey DecodeKey(std::span<const uint8_t> bytes, bool more_may_follow = true) const;

private:
    struct Sequence {
        std::string bytes;
        BiosKey key;
    };
    const Sequence* Lookup(std::string_view bytes) const;
    DecodedKey DecodeEscape(std::string_view bytes, bool more_may_follow) const;
    DecodedKey DecodeControlSequence(std::string_view bytes, bool more_may_follow) const;
    DecodedKey DecodeUtf8Character(std::span<const uint8_t> bytes, bool more_may_follow) const;

    std::vector<Sequence> m_sequences;
};

}  // namespace platform
