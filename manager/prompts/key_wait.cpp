// The key waits; see key_wait.h.
#include "manager/prompts/key_wait.h"

#include "manager/prompts/colored_text.h"

#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"

using namespace platform::pc_color;

char ReadKeyAmong(std::string_view keys) {
    for (;;) {
        const char typed = char(platform::ReadBiosKey().character);
        if (typed != 0 && keys.find(typed) != std::string_view::npos) return typed;
    }
}

void EnterPause() {
    WriteColored(DarkGray, "[");
    WriteColored(White, "ENTER");
    WriteColored(DarkGray, "]");
    platform::ReadBiosKey();
}

void PauseOnRow(int row) {
    platform::GotoXY(1, row);
    EnterPause();
    // The seven characters of "[ENTER]" leave the cursor in column 8, and ClrEol clears only from
    // the cursor on, so it must return to column 1 first.
    platform::GotoXY(1, row);
    platform::ClrEol();
}
