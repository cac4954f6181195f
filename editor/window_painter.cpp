// The editor's screen changes on the platform console.
#include "editor/window_painter.h"

#include "editor/editor_view.h"
#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"

#include <string>

using namespace platform::pc_color;

namespace {

// Each effect becomes console calls that position the cursor themselves but leave the colours
// alone. Text and blanks therefore come out in whatever colours are current, and the text colours
// must be set before the first of them is painted. Scrolls instead carry their own attribute for
// the line they open.
constexpr int StatusRow = WindowRows;
constexpr int WindowBottomRow = WindowRows - 1;
constexpr int ScrollRightColumn = LastColumn;
constexpr uint8_t BlankLineAttribute = Attribute(LightGray, Black);
constexpr int TextForeground = LightGray;
constexpr int TextBackgroundColour = Black;
constexpr int StatusForeground = White;
constexpr int StatusBackground = Blue;

void DrawStatusBarNow() {
    platform::TextColor(StatusForeground);
    platform::TextBackground(StatusBackground);
    platform::BiosSetCursor(StatusRow, 0);
    platform::ConsoleWrite(StatusBarText);
    // Without this, the text and blanks painted after the status bar would be white on blue.
    UseTextColours();
}

void Paint(const ScreenEffect& effect) {
    using Kind = ScreenEffect::Kind;
    switch (effect.kind) {
        case Kind::ClearScreen:
            platform::ClrScr();
            break;
        case Kind::DrawStatusBar:
            DrawStatusBarNow();
            break;
        case Kind::DrawText:
            platform::BiosSetCursor(effect.row, effect.column);
            platform::ConsoleWrite(effect.bytes);
            break;
        case Kind::BlankCells:
            platform::BiosSetCursor(effect.row, effect.column);
            platform::ConsoleWrite(std::string(size_t(effect.count), ' '));
            break;
        case Kind::ScrollWindowUp:
            platform::BiosScrollUp(effect.row, 0, WindowBottomRow, ScrollRightColumn, 1,
                                   BlankLineAttribute);
            break;
        case Kind::ScrollWindowDown:
            platform::BiosScrollDown(effect.row, 0, WindowBottomRow, ScrollRightColumn, 1,
                                     BlankLineAttribute);
            break;
    }
}

}  // namespace

void UseTextColours() {
    platform::TextColor(TextForeground);
    platform::TextBackground(TextBackgroundColour);
}

void PaintEffects(const ScreenEffects& effects) {
    for (const ScreenEffect& effect : effects)
        Paint(effect);
}

void PaintStatusNotice(std::string_view text) {
    std::string bar(text.substr(0, StatusBarText.size()));
    bar.resize(StatusBarText.size(), ' ');
    platform::TextColor(White);
    platform::TextBackground(Red);
    platform::BiosSetCursor(StatusRow, 0);
    platform::ConsoleWrite(bar);
    UseTextColours();
}
