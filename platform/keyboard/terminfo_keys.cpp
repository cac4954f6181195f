#include "platform/keyboard/terminfo_keys.h"

#include "platform/keyboard/pc_keys.h"
#include "platform/screen/control_characters.h"

#include <ncursesw/curses.h>
#include <ncursesw/term.h>

namespace platform {

namespace {

struct TerminfoKey {
    const char* capability;
    uint8_t scan;
};

// Extended keys arrive as character 0 plus the PC scan code of the key.
constexpr TerminfoKey ExtendedKeys[] = {
    {"kf1", scan::F1},       {"kf2", scan::F1 + 1},   {"kf3", scan::F1 + 2}, {"kf4", scan::F1 + 3},
    {"kf5", scan::F1 + 4},   {"kf6", scan::F1 + 5},   {"kf7", scan::F1 + 6}, {"kf8", scan::F1 + 7},
    {"kf9", scan::F1 + 8},   {"kf10", scan::F10},     {"kf11", scan::F11},   {"kf12", scan::F12},
    {"kich1", scan::Insert}, {"kdch1", scan::Delete}, {"kcuu1", scan::Up},   {"kcud1", scan::Down},
    {"kcub1", scan::Left},   {"kcuf1", scan::Right},  {"khome", scan::Home}, {"kend", scan::End},
    {"kpp", scan::PageUp},   {"knp", scan::PageDown}, {"kcbt", scan::Tab},
};

}  // namespace

KeyDecoder TerminfoKeyDecoder() {
    KeyDecoder decoder;
    for (const TerminfoKey& key : ExtendedKeys) {
        const char* bytes = tigetstr(key.capability);
        // tigetstr answers (char*)-1 for a name that is no string capability, null for an absent one.
        if (bytes == nullptr || bytes == reinterpret_cast<const char*>(-1)) continue;
        // Only escape sequences: a terminal whose Backspace key is kbs=^H must keep ^H as 8.
        if (uint8_t(bytes[0]) != control::Escape) continue;
        decoder.AddSequence(bytes, ExtendedKey(key.scan));
    }
    return decoder;
}

}  // namespace platform
