// Tessun's start-up, key loop and ending.
#include "editor/editor_session.h"

#include "editor/editor_keys.h"
#include "editor/exchange_file.h"
#include "editor/window_painter.h"
#include "platform/screen/console.h"
#include "platform/start/exit_chain.h"

namespace {

constexpr int CannotWriteAbortMarker = 1;
constexpr int AbandonedTextNotKept = 2;

[[noreturn]] void ClearAndEnd(int exit_code = 0) {
    UseTextColours();
    platform::ClrScr();
    platform::Halt(exit_code);
}

// The abort marker tells MORVEK that no text was produced; when even that cannot be written
// the run ends with code 1 and the screen as it is. Before it, a text that is not empty is kept
// in ABANDON.TXT; when that fails the abort still ends the run, with code 2, which MORVEK shows
// as the text not kept.
[[noreturn]] void Abandon(const TextBuffer& text) {
    const bool kept = text.IsEmpty() || KeepAbandonedText(text);
    if (!WriteAbortMarker()) platform::Halt(CannotWriteAbortMarker);
    ClearAndEnd(kept ? 0 : AbandonedTextNotKept);
}

// An empty text is saved as the abort marker. A text that cannot be written leaves the sysop
// editing, with nothing lost.
void Save(const TextBuffer& text) {
    if (text.IsEmpty()) Abandon(text);
    if (WriteSavedText(text)) ClearAndEnd();
}

// A file longer than the text holds is cut as it loads: the sysop is told how much, in the
// status bar's place until the first key.
std::string CutNotice(const LoadedFile& file) {
    return " Not loaded: " + std::to_string(file.lines_cut) + " lines, " +
           std::to_string(file.characters_cut) + " characters (a text holds " +
           std::to_string(TextCapacity) + ")";
}

}  // namespace

void RunEditor(const std::vector<std::string>& arguments) {
    UseTextColours();
    platform::ClrScr();
    if (arguments.size() != 1) platform::Halt(0);

    LoadedFile file = LoadTextFile(arguments[0]);
    EditorState state{std::move(file.text)};
    platform::ClrScr();
    ScreenEffects effects;
    DrawWholeScreen(state, effects);
    PaintEffects(effects);
    const bool cut = file.lines_cut > 0 || file.characters_cut > 0;
    if (cut) PaintStatusNotice(CutNotice(file));
    platform::BiosSetCursor(0, 0);

    for (bool notice_shown = cut;; notice_shown = false) {
        const platform::BiosKey key = platform::ReadBiosKey();
        effects.clear();
        if (notice_shown) effects.push_back(DrawStatusBar());
        const KeyOutcome outcome = ApplyKey(state, key, effects);
        PaintEffects(effects);
        if (outcome == KeyOutcome::Save) Save(state.text);
        if (outcome == KeyOutcome::Abandon) Abandon(state.text);
        platform::BiosSetCursor(state.row, state.column);
    }
}
