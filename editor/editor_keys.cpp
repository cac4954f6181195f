// The editor's key table.
#include "editor/editor_keys.h"

#include <cstdint>

namespace {

// PC scan codes of the extended keys the editor acts on.
constexpr uint8_t ScanF1 = 0x3B;
constexpr uint8_t ScanHome = 0x47;
constexpr uint8_t ScanUp = 0x48;
constexpr uint8_t ScanPageUp = 0x49;
constexpr uint8_t ScanLeft = 0x4B;
constexpr uint8_t ScanRight = 0x4D;
constexpr uint8_t ScanEnd = 0x4F;
constexpr uint8_t ScanDown = 0x50;
constexpr uint8_t ScanPageDown = 0x51;
constexpr uint8_t ScanDelete = 0x53;

constexpr uint8_t CharacterBackspace = 8;
constexpr uint8_t CharacterEnter = 13;
constexpr uint8_t CharacterCtrlY = 25;
constexpr uint8_t CharacterEscape = 27;

KeyOutcome ApplyExtendedKey(EditorState& state, uint8_t scan, ScreenEffects& effects) {
    switch (scan) {
        case ScanF1: return KeyOutcome::Save;
        case ScanHome: CursorToLineStart(state); break;
        case ScanUp: LineUp(state, effects); break;
        case ScanPageUp: PageUp(state, effects); break;
        case ScanLeft: CharacterLeft(state, effects); break;
        case ScanRight: CharacterRight(state, effects); break;
        case ScanEnd: CursorToLineEnd(state); break;
        case ScanDown: LineDown(state, effects); break;
        case ScanPageDown: PageDown(state, effects); break;
        case ScanDelete: DeleteAtCursor(state, effects); break;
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
