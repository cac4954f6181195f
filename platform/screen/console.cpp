// The screen side of the console: the CRT unit's calls with their 1-based, window-relative
// coordinates and the BIOS video calls with 0-based inclusive corners, each converted once to
// the screen model's 0-based half-open terms. Invalid CRT coordinates are ignored, as CRT does.
#include "platform/screen/console.h"

#include "platform/screen/console_state.h"
#include "platform/screen/curses_renderer.h"
#include "platform/screen/speaker.h"
#include "platform/start/clock.h"
#include "platform/start/machine.h"

#include <utility>

namespace platform {

namespace {

constexpr uint8_t BlinkBit = 0x80;
constexpr uint8_t ForegroundBits = 0x0F;
constexpr uint8_t BackgroundBits = 0x70;

ScreenModel& Model() { return TheConsole().screen; }

}  // namespace

ConsoleState& TheConsole() { return TheMachine().console; }

const ScreenModel& Screen() { return Model(); }

namespace {

void RingBells(std::string_view cp437) {
    for (const char byte : cp437)
        if (byte == '\a') TheConsole().speaker->Bell();
}

}  // namespace

void ConsoleWrite(std::string_view cp437) {
    Model().Write(cp437);
    RingBells(cp437);
}

void ConsoleWriteGlyphs(std::string_view cp437) { Model().WriteGlyphs(cp437); }

void ConsoleWriteLn(std::string_view cp437) {
    ConsoleWrite(cp437);
    Model().Write("\r\n");
}

void TextColor(int color) {
    const uint8_t kept = Model().Attribute() & BackgroundBits;
    // Bits 4-6 of the argument are dropped, and blink is replaced along with the foreground: on
    // attribute 0x9E, TextColor(12) keeps 0x10 and gives 0x1C, no longer blinking.
    Model().SetAttribute(uint8_t(kept | (color & (ForegroundBits | BlinkBit))));
}

void TextBackground(int color) {
    const uint8_t kept = Model().Attribute() & (ForegroundBits | BlinkBit);
    // The shift binds tighter than the or, so only the new colour moves up: on 0x1E,
    // TextBackground(4) gives 0x0E | 0x40 = 0x4E.
    Model().SetAttribute(uint8_t(kept | (color & 7) << 4));
}

uint8_t TextAttr() { return Model().Attribute(); }

void SetTextAttr(uint8_t attribute) { Model().SetAttribute(attribute); }

void ClrScr() { Model().ClearWindow(); }

void ClrEol() { Model().ClearToEndOfLine(); }

void GotoXY(int column, int row) {
    const Rect window = Model().Window();
    if (column < 1 || row < 1) return;
    // Right and bottom are exclusive, so the differences are the window's width and height. After
    // Window(10, 5, 40, 20), left is 9 and right 40: column 31 is the last one taken and lands on
    // screen column 39.
    if (column > window.right - window.left || row > window.bottom - window.top) return;
    Model().GoTo(window.top + row - 1, window.left + column - 1);
}

int WhereX() { return Model().CursorColumn() - Model().Window().left + 1; }

int WhereY() { return Model().CursorRow() - Model().Window().top + 1; }

void Window(int left, int top, int right, int bottom) {
    if (left < 1 || top < 1 || left > right || top > bottom) return;
    if (right > ScreenModel::Columns || bottom > Model().Rows()) return;
    // Only left and top lose one: a 1-based inclusive right or bottom already equals the 0-based
    // exclusive edge, so Window(1, 1, 80, 25) becomes Rect{0, 0, 25, 80}.
    Model().SetWindow(Rect{top - 1, left - 1, bottom, right});
}

int ScreenRows() { return Model().Rows(); }

void SetScreenRows(int rows) {
    Model().SetRows(rows);
    InvalidateScreen();
}

void BiosSetCursor(int row, int column) { Model().GoTo(row, column); }

void BiosScrollUp(int top, int left, int bottom, int right, int lines, uint8_t fill_attribute) {
    // The inclusive corners gain one to become exclusive edges: bottom 24 and right 79 turn into
    // 25 and 80.
    Model().ScrollUp(Rect{top, left, bottom + 1, right + 1}, lines, fill_attribute);
}

void BiosScrollDown(int top, int left, int bottom, int right, int lines, uint8_t fill_attribute) {
    Model().ScrollDown(Rect{top, left, bottom + 1, right + 1}, lines, fill_attribute);
}

void BiosSetCursorShape(uint8_t start, uint8_t end) { Model().SetCursorShape(start, end); }

ScreenSnapshot SaveScreen() { return Model().Save(); }

void RestoreScreen(const ScreenSnapshot& saved) { Model().Restore(saved); }

void RefreshScreen() {
    StartPendingTerminalConsole();
    ConsoleState& console = TheConsole();
    if (console.renderer)
        console.renderer->Draw(console.screen, std::exchange(console.bells_to_ring, 0));
}

void InvalidateScreen() {
    ConsoleState& console = TheConsole();
    if (console.renderer) console.renderer->Invalidate();
}

void StartHeadlessConsole(int rows) {
    // The old console is stopped before its state is replaced. The speaker object stays, and the
    // bell count is zeroed in place.
    StopConsole();
    ConsoleState& console = TheConsole();
    console.screen = ScreenModel(rows);
    console.final_screen.reset();
    console.keyboard = std::make_unique<HeadlessKeyboard>();
    console.pending_scan = 0;
    console.put_back_keys.clear();
    console.bells_to_ring = 0;
}

}  // namespace platform
