// The editor's key table.
#include "editor/editor_keys.h"

#include "platform/keyboard/pc_keys.h"
#include "platform/screen/control_characters.h"

#include <cstdint>

using namespace platform::control;

namespace {

namespace scan = platform::scan;

KeyOutcome ApplyExtendedKey(EditorState& state, uint8_t scan_code, ScreenEffects& effects) {
    switch (scan_code) {
        case scan::F1:
            return KeyOutcome::Save;
        case scan::Home:
            CursorToLineStart(state);
            break;
        case scan::Up:
            LineUp(state, effects);
            break;
        case scan::PageUp:
            PageUp(state, effects);
            break;
        case scan::Left:
            CharacterLeft(state, effects);
            break;
        case scan::Right:
            CharacterRight(state, effects);
            break;
        case scan::End:
            CursorToLineEnd(state);
            break;
        case scan::Down:
            LineDown(state, effects);
            break;
        case scan::PageDown:
            PageDown(state, effects);
            break;
        case scan::Delete:
            DeleteAtCursor(state, effects);
            break;
        default:
            break;  // Insert, F2 to F10 and the rest do nothing
    }
    return KeyOutcome::KeepEditing;
}

}  // namespace

KeyOutcome ApplyKey(EditorState& state, platform::BiosKey key, ScreenEffects& effects) {
    switch (key.character) {
        case 0:
            return ApplyExtendedKey(state, key.scan, effects);
        case Backspace:
            DeleteBeforeCursor(state, effects);
            break;
        case CarriageReturn:
            SplitLine(state, effects);
            break;
        case Ctrl('Y'):
            DeleteToLineEnd(state, effects);
            break;
        case Escape:
            return KeyOutcome::Abandon;
        default:
            InsertCharacter(state, char(key.character), effects);
            break;
    }
    return KeyOutcome::KeepEditing;
}
