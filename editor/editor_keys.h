// One key of the editor's key loop. Keys with character code 0 are told apart by their PC scan
// code, every other key by its character code; there is no overwrite mode, so every character
// that is not a command is inserted, control characters included.
#pragma once

#include "editor/editor_view.h"
#include "editor/screen_effects.h"
#include "platform/screen/console.h"

enum class KeyOutcome { KeepEditing, Save, Abandon };

// Carries out the key on the state and lists the screen changes. F1 and ESC change nothing:
// they answer Save and Abandon, and the caller writes temp.txt.
KeyOutcome ApplyKey(EditorState& state, platform::BiosKey key, ScreenEffects& effects);
