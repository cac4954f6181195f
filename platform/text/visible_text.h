// Text for a reader on the host: the call log under tail -f or grep, standard error in a
// terminal or a BBS's log. It must be UTF-8, and nothing in it may act on the terminal that
// shows it (a caller's name carrying ESC ] 2 ; ... BEL would set the sysop's window title, ESC
// [ 2 J clear the screen). Text handed in is mixed: the programs' own words and host paths are
// ASCII or UTF-8, names and titles from the data files CP437. Each valid UTF-8 sequence is
// kept; any other byte is a CP437 character and becomes its glyph in UTF-8. Every control
// character (U+0000-U+001F, U+007F and the C1 controls U+0080-U+009F) becomes a visible escape:
// "\x1b" for ESC, "\u009b" for a C1 control.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::string VisibleUtf8(std::string_view text);

}  // namespace platform
