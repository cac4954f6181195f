// The editor's key table.
#include "editor/editor_keys.h"

#include "platform/pc_keys.h"

#include <cstdint>

namespace {

namespace scan = platform::scan;

constexpr uint8_t CharacterBackspace = 8;
constexpr uint8_t CharacterEnter = 13;
constexpr uint8_t CharacterCtrlY = 25;
constexpr uint8_t CharacterEscape = 27;

KeyOutcome ApplyExtendedKey(EditorState& state, uint8_t scan_code, ScreenEffects& effects) {
    switch (scan_code) {
        case scan::F1: return KeyOutcome::Save;
        case scan::Home: CursorToLineStart(state); break;
        case scan::Up: LineUp(state, effects); break;
        case scan::PageUp: PageUp(state, effects); break;
        case scan::Left: CharacterLeft(state, effects); break;
        case scan::Right: CharacterRight(state, effects); break;
        case scan::End: CursorToLineEnd(state); break;
        case scan::Down: LineDown(state, effects); break;
        case scan::PageDown: PageDown(state, effects); break;
        case scan::Delete: DeleteAtCursor(state, effects); break;
        default: break;  // Insert, F2 to F10 and the rest do nothing
    }
    return KeyOutcome::KeepEditing;
}

}  // namespace

KeyOutcome ApplyKey(EditorState& state, platform::BiosKey key, ScreenEffects& effects) {
    switch (key.character) {
        case 0: return ApplyExtendedKey(state, key.scan, effects);
        case CharacterBackspace: DeleteBeforeCursor(state, effects); break;
        case CharacterEnter: SplitLine(state, effects); break;
        case CharacterCtrlY: DeleteToLineEnd(state, effects); break;
        case CharacterEscape: return KeyOutcome::Abandon;
        default: InsertCharacter(state, char(key.character), effects); break;
    }
    return KeyOutcome::KeepEditing;
}
