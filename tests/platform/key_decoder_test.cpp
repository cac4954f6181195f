#include "platform/keyboard/key_decoder.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace platform {
namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Every byte sequence as the whole input; the key is decoded from all of its bytes.
TEST(KeyDecoder, SequencesOfCommonTerminals) {
    const struct {
        std::string_view bytes;
        BiosKey key;
    } cases[] = {
        {"\x1b[A", {0, 0x48}},
        {"\x1bOA", {0, 0x48}},
        {"\x1b[B", {0, 0x50}},
        {"\x1bOD", {0, 0x4B}},
        {"\x1b[C", {0, 0x4D}},
        {"\x1b[H", {0, 0x47}},
        {"\x1b[1~", {0, 0x47}},
        {"\x1b[4~", {0, 0x4F}},
        {"\x1bOF", {0, 0x4F}},
        {"\x1b[5~", {0, 0x49}},
        {"\x1b[6~", {0, 0x51}},
        {"\x1b[2~", {0, 0x52}},
        {"\x1b[3~", {0, 0x53}},
        {"\x1bOP", {0, 0x3B}},
        {"\x1b[11~", {0, 0x3B}},
        {"\x1b[[A", {0, 0x3B}},
        {"\x1b[15~", {0, 0x3F}},
        {"\x1b[21~", {0, 0x44}},
        {"\x1b[1;5A", {0, 0x48}},
        {"\x1b[3;2~", {0, 0x53}},  // modifiers are dropped
        {"\x1bx", {0, 0x2D}},
        {"\x1b"
         "c",
         {0, 0x2E}},
        {"\x1bh", {0, 0x23}},
        {"\x1bi", {0, 0x17}},
        {"\x1b"
         "D",
         {0, 0x20}},
        {"\x1bq", {0, 0x10}},
        {"\x1bm", {0, 0x32}},
        {"\x1b"
         "1",
         {0, 0x78}},  // Alt+1
        {"\x7f", {8, 0x0E}},
        {"\x08", {8, 0x0E}},
        {"\r", {13, 0x1C}},
        {"\n", {13, 0x1C}},
        {"a", {'a', 0x1E}},
        {"Q", {'Q', 0x10}},
        {"\x19", {25, 0x15}},  // Ctrl-Y
        {"\t", {9, 0x0F}},
        {"\xc3\xa9", {0x82, 0}},      // é in UTF-8
        {"\xe2\x94\x80", {0xC4, 0}},  // U+2500 box drawing
    };
    const KeyDecoder decoder;
    for (const auto& c : cases) {
        const std::vector<uint8_t> bytes = Bytes(c.bytes);
        const DecodedKey decoded = decoder.DecodeKey(bytes);
        ASSERT_EQ(decoded.status, DecodedKey::Key) << testing::PrintToString(c.bytes);
        EXPECT_EQ(decoded.key, c.key) << testing::PrintToString(c.bytes);
        EXPECT_EQ(decoded.used, bytes.size()) << testing::PrintToString(c.bytes);
    }
}

TEST(KeyDecoder, SplitSequenceAsksForMoreAndResumes) {
    const KeyDecoder decoder;
    const std::string_view whole = "\x1b[15~";
    // The beginnings are 1 to 4 bytes long; the fifth byte, ~, completes the key.
    for (size_t length = 1; length < whole.size(); ++length) {
        const std::vector<uint8_t> part = Bytes(whole.substr(0, length));
        EXPECT_EQ(decoder.DecodeKey(part).status, DecodedKey::NeedMore) << length;
    }
    const std::vector<uint8_t> utf8_part = Bytes("\xe2\x94");
    EXPECT_EQ(decoder.DecodeKey(utf8_part).status, DecodedKey::NeedMore);
    // The z belongs to the next key, so `used` has to stop at 5 of the 6 bytes.
    const std::vector<uint8_t> rest = Bytes("\x1b[15~z");
    const DecodedKey decoded = decoder.DecodeKey(rest);
    EXPECT_EQ(decoded.key, (BiosKey{0, 0x3F}));
    EXPECT_EQ(decoded.used, 5u);
}

TEST(KeyDecoder, LoneEscapeIsEscapeOnceNothingFollows) {
    const KeyDecoder decoder;
    const std::vector<uint8_t> escape = Bytes("\x1b");
    EXPECT_EQ(decoder.DecodeKey(escape).status, DecodedKey::NeedMore);
    const DecodedKey alone = decoder.DecodeKey(escape, false);
    EXPECT_EQ(alone.status, DecodedKey::Key);
    EXPECT_EQ(alone.key, (BiosKey{27, 0x01}));
    EXPECT_EQ(alone.used, 1u);

    // Escape typed twice: the first is Escape at once, the second waits.
    const std::vector<uint8_t> twice = Bytes("\x1b\x1b");
    const DecodedKey first = decoder.DecodeKey(twice);
    EXPECT_EQ(first.key, (BiosKey{27, 0x01}));
    EXPECT_EQ(first.used, 1u);

    // ESC [ with nothing after it: Escape, and the bracket comes as itself next.
    const std::vector<uint8_t> bracket = Bytes("\x1b[");
    EXPECT_EQ(decoder.DecodeKey(bracket).status, DecodedKey::NeedMore);
    EXPECT_EQ(decoder.DecodeKey(bracket, false).used, 1u);
}

TEST(KeyDecoder, BytesThatAreNoPcKeyAreSkippedWhole) {
    const KeyDecoder decoder;
    const struct {
        std::string_view bytes;
        size_t used;
    } cases[] = {
        {"\x1b[200~x", 6},   // bracketed paste start
        {"\x1b[?1;2cA", 7},  // a device attributes report
        {"\x1bOzA", 3},
        {"\xff!", 1},  // not UTF-8
    };
    for (const auto& c : cases) {
        const std::vector<uint8_t> bytes = Bytes(c.bytes);
        const DecodedKey decoded = decoder.DecodeKey(bytes);
        EXPECT_EQ(decoded.status, DecodedKey::NotAKey) << testing::PrintToString(c.bytes);
        EXPECT_EQ(decoded.used, c.used) << testing::PrintToString(c.bytes);
    }
}

// A character CP437 has no code for is typed as "?", as Import and --add take it.
TEST(KeyDecoder, CharacterWithoutACp437CodeIsAQuestionMark) {
    const KeyDecoder decoder;
    const DecodedKey question_mark = decoder.DecodeKey(Bytes("?"));
    for (const std::string_view character :
         {"\xe2\x80\x94", "\xe4\xb8\xad", "\xf0\x9f\x98\x80"}) {  // em dash, CJK, emoji
        const DecodedKey decoded = decoder.DecodeKey(Bytes(character));
        EXPECT_EQ(decoded.status, DecodedKey::Key) << testing::PrintToString(character);
        EXPECT_EQ(decoded.key, question_mark.key) << testing::PrintToString(character);
        EXPECT_EQ(decoded.used, character.size()) << testing::PrintToString(character);
    }
}

TEST(KeyDecoder, TerminfoSequencesAreAdded) {
    KeyDecoder decoder;
    decoder.AddSequence("\x1b[192z", BiosKey{0, 0x3C});  // a terminal's own F2
    const std::vector<uint8_t> bytes = Bytes("\x1b[192z");
    EXPECT_EQ(decoder.DecodeKey(bytes).key, (BiosKey{0, 0x3C}));
}

}  // namespace
}  // namespace platform
