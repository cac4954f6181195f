// Escape sequences follow ECMA-48: a control sequence is ESC [, parameter bytes 0x30-0x3F,
// intermediate bytes 0x20-0x2F and one final byte 0x40-0x7E; SS3 (ESC O) takes one byte. xterm
// adds modifiers as a second parameter (ESC [ 1 ; 5 A is Ctrl+Up); the PC programs know no
// modified cursor keys, so a modified key counts as the key itself.
#include "platform/keyboard/key_decoder.h"

#include "platform/keyboard/pc_keys.h"
#include "platform/screen/control_characters.h"
#include "platform/text/cp437.h"
#include "platform/text/utf8.h"

namespace platform {

namespace {

struct KnownSequence {
    std::string_view bytes;
    uint8_t scan;
};

// Cursor keys in normal (CSI) and application (SS3) mode, the VT220 editing keys, the
// function keys of xterm (SS3 P-S, CSI n ~), of rxvt and VT220 (CSI 11-15 ~) and of the Linux
// console (CSI [ A-E).
constexpr KnownSequence CommonSequences[] = {
    {"\x1b[A", scan::Up},
    {"\x1bOA", scan::Up},
    {"\x1b[B", scan::Down},
    {"\x1bOB", scan::Down},
    {"\x1b[C", scan::Right},
    {"\x1bOC", scan::Right},
    {"\x1b[D", scan::Left},
    {"\x1bOD", scan::Left},
    {"\x1b[H", scan::Home},
    {"\x1bOH", scan::Home},
    {"\x1b[1~", scan::Home},
    {"\x1b[7~", scan::Home},
    {"\x1b[F", scan::End},
    {"\x1bOF", scan::End},
    {"\x1b[4~", scan::End},
    {"\x1b[8~", scan::End},
    {"\x1b[2~", scan::Insert},
    {"\x1b[3~", scan::Delete},
    {"\x1b[5~", scan::PageUp},
    {"\x1b[6~", scan::PageDown},
    {"\x1bOP", scan::F1},
    {"\x1bOQ", scan::F1 + 1},
    {"\x1bOR", scan::F1 + 2},
    {"\x1bOS", scan::F1 + 3},
    {"\x1b[11~", scan::F1},
    {"\x1b[12~", scan::F1 + 1},
    {"\x1b[13~", scan::F1 + 2},
    {"\x1b[14~", scan::F1 + 3},
    {"\x1b[15~", scan::F1 + 4},
    {"\x1b[17~", scan::F1 + 5},
    {"\x1b[18~", scan::F1 + 6},
    {"\x1b[19~", scan::F1 + 7},
    {"\x1b[20~", scan::F1 + 8},
    {"\x1b[21~", scan::F10},
    {"\x1b[23~", scan::F11},
    {"\x1b[24~", scan::F12},
    {"\x1b[[A", scan::F1},
    {"\x1b[[B", scan::F1 + 1},
    {"\x1b[[C", scan::F1 + 2},
    {"\x1b[[D", scan::F1 + 3},
    {"\x1b[[E", scan::F1 + 4},
    {"\x1b[Z", scan::Tab},  // Shift+Tab: character 0 with the Tab key's scan code
};

bool IsParameterByte(uint8_t byte) { return byte >= 0x30 && byte <= 0x3F; }

bool IsIntermediateByte(uint8_t byte) { return byte >= 0x20 && byte <= 0x2F; }

bool IsFinalByte(uint8_t byte) { return byte >= 0x40 && byte <= 0x7E; }

std::string_view AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

DecodedKey Found(BiosKey key, size_t used) { return DecodedKey{DecodedKey::Key, key, used}; }

DecodedKey Skipped(size_t used) { return DecodedKey{DecodedKey::NotAKey, BiosKey{}, used}; }

// Uses no bytes: the caller keeps them all and asks again with more appended.
const DecodedKey NeedMore{DecodedKey::NeedMore, BiosKey{}, 0};
// Uses the ESC alone, so whatever follows it is decoded afterwards as keys of its own.
const DecodedKey EscapeKey = Found(TypedKey(control::Escape), 1);

}  // namespace

KeyDecoder::KeyDecoder() {
    for (const KnownSequence& known : CommonSequences)
        AddSequence(known.bytes, ExtendedKey(known.scan));
}

void KeyDecoder::AddSequence(std::string_view bytes, BiosKey key) {
    // Every input starts with the empty string, so an empty entry could match in DecodeEscape with
    // 0 bytes used and the caller would never advance.
    if (bytes.empty()) return;
    for (Sequence& sequence : m_sequences) {
        if (sequence.bytes == bytes) {
            sequence.key = key;
            return;
        }
    }
    m_sequences.push_back(Sequence{std::string(bytes), key});
}

DecodedKey KeyDecoder::DecodeKey(std::span<const uint8_t> bytes, bool more_may_follow) const {
    if (bytes.empty()) return NeedMore;
    const uint8_t first = bytes[0];
    // The sequence table is consulted only on this path, so an added sequence that does not begin
    // with ESC is never matched.
    if (first == control::Escape) return DecodeEscape(AsText(bytes), more_may_follow);
    if (first >= 0x80) return DecodeUtf8Character(bytes, more_may_follow);
    if (first == control::Delete) return Found(TypedKey(control::Backspace), 1);
    if (first == '\n') return Found(TypedKey('\r'), 1);
    return Found(TypedKey(first), 1);
}

// The pointer leads into m_sequences and holds only until the next AddSequence, which may move the
// entries.
const KeyDecoder::Sequence* KeyDecoder::Lookup(std::string_view bytes) const {
    for (const Sequence& sequence : m_sequences)
        if (sequence.bytes == bytes) return &sequence;
    return nullptr;
}

DecodedKey KeyDecoder::DecodeEscape(std::string_view bytes, bool more_may_follow) const {
    const Sequence* longest_match = nullptr;
    bool longer_possible = false;
    for (const Sequence& sequence : m_sequences) {
        if (bytes.starts_with(sequence.bytes)) {
            if (!longest_match || sequence.bytes.size() > longest_match->bytes.size())
                longest_match = &sequence;
        } else if (sequence.bytes.starts_with(bytes)) {
            longer_possible = true;
        }
    }
    if (longest_match) return Found(longest_match->key, longest_match->bytes.size());
    if (longer_possible && more_may_follow) return NeedMore;
    if (bytes.size() == 1) return more_may_follow ? NeedMore : EscapeKey;

    const uint8_t second = uint8_t(bytes[1]);
    if (second == '[') return DecodeControlSequence(bytes, more_may_follow);
    if (second == 'O' && bytes.size() > 2) {
        const Sequence* known = Lookup(bytes.substr(0, 3));
        return known ? Found(known->key, 3) : Skipped(3);
    }
    if (const std::optional<BiosKey> alt = AltKey(second)) return Found(*alt, 2);
    return EscapeKey;
}

DecodedKey KeyDecoder::DecodeControlSequence(std::string_view bytes, bool more_may_follow) const {
    size_t end = 2;
    while (end < bytes.size() && IsParameterByte(uint8_t(bytes[end])))
        ++end;
    const size_t parameters_end = end;
    while (end < bytes.size() && IsIntermediateByte(uint8_t(bytes[end])))
        ++end;
    if (end == bytes.size()) return more_may_follow ? NeedMore : EscapeKey;
    const char final_byte = bytes[end];
    if (!IsFinalByte(uint8_t(final_byte))) return EscapeKey;

    // Drop the modifier parameter: "1;5A" is "A" and "3;2~" is "3~".
    const std::string_view parameters = bytes.substr(2, parameters_end - 2);
    const std::string_view key_number = parameters.substr(0, parameters.find(';'));
    std::string plain = "\x1b[";
    if (final_byte == '~') plain += key_number;
    plain += final_byte;
    const Sequence* known = Lookup(plain);
    return known ? Found(known->key, end + 1) : Skipped(end + 1);
}

DecodedKey KeyDecoder::DecodeUtf8Character(std::span<const uint8_t> bytes,
                                           bool more_may_follow) const {
    const Utf8Step step = DecodeUtf8(bytes);
    switch (step.status) {
        case Utf8Step::NeedMore:
            return more_may_follow ? NeedMore : Skipped(bytes.size());
        case Utf8Step::Invalid:
            return Skipped(step.used);
        case Utf8Step::Complete:
            break;
    }
    // One rule for every text that arrives as UTF-8 (typed here, imported, given to --add): the
    // CP437 character when there is one, "?" otherwise, so that an em dash is not lost unseen.
    return Found(TypedKey(UnicodeToCp437(step.code_point).value_or('?')), step.used);
}

}  // namespace platform
