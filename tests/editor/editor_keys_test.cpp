// The key table: which PC key codes do what.
#include "editor/editor_keys.h"

#include <gtest/gtest.h>

namespace {

TEST(EditorKeys, EachKeyOfTheTable) {
    // From "ab" CR "cd" with the cursor on the b.
    const struct {
        const char* what;
        platform::BiosKey key;
        KeyOutcome outcome;
        std::string text;
        size_t cursor;
    } cases[] = {
        {"F1", {0, 0x3B}, KeyOutcome::Save, "ab\rcd", 1},
        {"Escape", {27, 0x01}, KeyOutcome::Abandon, "ab\rcd", 1},
        {"Home", {0, 0x47}, KeyOutcome::KeepEditing, "ab\rcd", 0},
        {"Up on the first line", {0, 0x48}, KeyOutcome::KeepEditing, "ab\rcd", 1},
        {"PgUp", {0, 0x49}, KeyOutcome::KeepEditing, "ab\rcd", 0},
        {"Left", {0, 0x4B}, KeyOutcome::KeepEditing, "ab\rcd", 0},
        {"Right", {0, 0x4D}, KeyOutcome::KeepEditing, "ab\rcd", 2},
        {"End", {0, 0x4F}, KeyOutcome::KeepEditing, "ab\rcd", 2},
        {"Down", {0, 0x50}, KeyOutcome::KeepEditing, "ab\rcd", 4},
        {"PgDn", {0, 0x51}, KeyOutcome::KeepEditing, "ab\rcd", 5},
        {"Delete", {0, 0x53}, KeyOutcome::KeepEditing, "a\rcd", 1},
        {"Insert does nothing", {0, 0x52}, KeyOutcome::KeepEditing, "ab\rcd", 1},
        {"F2 does nothing", {0, 0x3C}, KeyOutcome::KeepEditing, "ab\rcd", 1},
        {"Backspace", {8, 0x0E}, KeyOutcome::KeepEditing, "b\rcd", 0},
        {"Enter", {13, 0x1C}, KeyOutcome::KeepEditing, "a\rb\rcd", 2},
        {"Ctrl-Y", {25, 0x15}, KeyOutcome::KeepEditing, "acd", 1},
        {"a letter", {'x', 0x2D}, KeyOutcome::KeepEditing, "axb\rcd", 2},
        {"Tab is inserted", {9, 0x0F}, KeyOutcome::KeepEditing, "a\tb\rcd", 2},
        {"Ctrl-G is inserted", {7, 0x22}, KeyOutcome::KeepEditing, "a\ab\rcd", 2},
        {"a character with scan code 0 (Alt+keypad)",
         {0xE9, 0},
         KeyOutcome::KeepEditing,
         "a\xE9"
         "b\rcd",
         2},
    };
    for (const auto& c : cases) {
        EditorState state{TextBuffer("ab\rcd"), 1, 0, 1};
        ScreenEffects effects;
        EXPECT_EQ(ApplyKey(state, c.key, effects), c.outcome) << c.what;
        EXPECT_EQ(state.text.Bytes(), c.text) << c.what;
        EXPECT_EQ(state.cursor, c.cursor) << c.what;
    }
}

}  // namespace
