// Code page 437, the PC's character set, and Unicode: the glyph the PC screen shows for each of
// the 256 codes (0x01 to 0x1F and 0x7F included: the screen shows ☺, ♥, ⌂ … where a terminal
// would act on a control), conversion of text for a UTF-8 terminal or line, and the way back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The character the PC screen shows for a code; 0x00 shows as a blank.
char32_t Cp437Glyph(uint8_t code);

// Every byte as the glyph the screen shows, in UTF-8 (for drawing and for comparing screens).
std::string Cp437GlyphsToUtf8(std::string_view cp437);

// Text for a UTF-8 line: the control codes 0x00-0x1F and 0x7F pass unchanged (they are CR, LF,
// ESC, BEL to the terminal at the other end), every other byte becomes its glyph in UTF-8.
std::string Cp437ToUtf8(std::string_view cp437);

// The CP437 code of a Unicode character: controls U+0000-U+001F and U+007F map to themselves,
// the glyphs to their codes (a few look-alikes too, such as Greek small beta for ß), anything
// else has none.
std::optional<uint8_t> UnicodeToCp437(char32_t code_point);

}  // namespace platform
