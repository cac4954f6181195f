// What one editing step does to the screen, as data: the editor view decides it, the window
// painter carries it out on the console. Rows and columns are 0-based screen cells. Scrolls
// always move one line within columns 0 to 74, from the given top row down to row 23, the last
// row of the text window, and open a blank line of attribute 7.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct ScreenEffect {
    enum class Kind {
        ClearScreen,
        DrawStatusBar,
        DrawText,
        BlankCells,
        ScrollWindowUp,
        ScrollWindowDown
    };
    Kind kind = Kind::ClearScreen;
    int row = 0;  // the first cell written, or the top row of a scroll
    int column = 0;
    int count = 0;      // cells blanked
    std::string bytes;  // text written in light grey on black; never holds a CR
    bool operator==(const ScreenEffect&) const = default;
};
using ScreenEffects = std::vector<ScreenEffect>;

inline ScreenEffect ClearScreen() { return {ScreenEffect::Kind::ClearScreen, 0, 0, 0, {}}; }
inline ScreenEffect DrawStatusBar() { return {ScreenEffect::Kind::DrawStatusBar, 0, 0, 0, {}}; }
inline ScreenEffect DrawText(int row, int column, std::string bytes) {
    return {ScreenEffect::Kind::DrawText, row, column, 0, std::move(bytes)};
}
inline ScreenEffect BlankCells(int row, int column, int count) {
    return {ScreenEffect::Kind::BlankCells, row, column, count, {}};
}
inline ScreenEffect ScrollWindowUp(int top_row) {
    return {ScreenEffect::Kind::ScrollWindowUp, top_row, 0, 0, {}};
}
inline ScreenEffect ScrollWindowDown(int top_row) {
    return {ScreenEffect::Kind::ScrollWindowDown, top_row, 0, 0, {}};
}
