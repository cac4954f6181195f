// The shared pieces of a bulletin page; see bulletin_page.h. The text box is 76 columns inside
// its edges (a blank, a 74-character line, a blank), so a page is 79 columns wide and never
// wraps on the 80-column screen. The shadow falls to the lower left of a box: a lower half block
// (0xDC) beside its first inner row, full blocks (0xDB) further down, upper half blocks (0xDF)
// under its bottom edge.
#include "manager/prompts/bulletin_page.h"

#include "manager/prompts/colored_text.h"

#include "platform/screen/console.h"

#include <string>

namespace {

constexpr size_t TextBoxInside = 76;

void WriteBottomEdge(const ColorRecord& colors, size_t inside) {
    WriteColored(colors.Shaded, "\xDB");
    WriteColored(colors.Box, Run("\xC0", '\xC4', inside, "\xD9"));
    platform::ConsoleWriteLn();
    WriteColored(colors.Shaded, std::string(inside + 1, '\xDF'));
    platform::ConsoleWriteLn();
}

}  // namespace

void WriteStatsLine(const ColorRecord& colors, std::string_view label, std::string_view value) {
    WriteColored(colors.StatsDescription, label);
    WriteColored(colors.Stats, value);
    platform::ConsoleWriteLn();
}

void WriteTitleBoxTop(const ColorRecord& colors, size_t title_length) {
    WriteColored(colors.Box, Run(" \xDA", '\xC4', title_length + 2, "\xBF"));
    platform::ConsoleWriteLn();
}

void WriteTitleBoxBottom(const ColorRecord& colors, size_t title_length) {
    WriteBottomEdge(colors, title_length + 2);
}

void WriteTextBoxTop(const ColorRecord& colors) {
    WriteColored(colors.Box, Run(" \xDA", '\xC4', TextBoxInside, "\xBF"));
    platform::ConsoleWriteLn();
}

void WriteTextBoxBottom(const ColorRecord& colors) { WriteBottomEdge(colors, TextBoxInside); }

void WriteBoxRowStart(const ColorRecord& colors, bool first_row) {
    WriteColored(colors.Shaded, first_row ? "\xDC" : "\xDB");
    WriteColored(colors.Box, "\xB3");
}
