// The slot grid. Each slot is its label in light blue ("  j: ", slot 9 with one blank more so
// that it lines up with the two-digit labels below it) and its value in white: a value below
// 10 as two blanks, the digit and a blank, 10 to 99 as a blank and the digits, the empty mark
// 100 as "100" (with a blank after it on the first line, whose labels are one column shorter).
// A value above 100 cannot be a tag the door records and is not shown at all.
#include "manager/prompts/slot_grid.h"

#include "manager/prompts/colored_text.h"

#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"

#include <string>

using namespace platform::pc_color;

namespace {

constexpr size_t SlotsPerLine = 8;

std::string SlotLabel(size_t slot) {
    return std::string(slot == 9 ? "   " : "  ") + std::to_string(slot) + ": ";
}

std::string SlotValue(size_t slot, int16_t value) {
    const std::string digits = std::to_string(value);
    if (value < 10) return "  " + digits + " ";
    if (value < EmptySlot) return " " + digits;
    if (value == EmptySlot) return slot < 9 ? digits + " " : digits;
    return {};
}

}  // namespace

void DrawSlotGrid(const UserRecord& caller) {
    WriteColored(White, " ");
    for (size_t slot = 1; slot <= SeenTagSlots; ++slot) {
        WriteColored(LightBlue, SlotLabel(slot));
        WriteColored(White, SlotValue(slot, caller.SeenTags[slot - 1]));
        if (slot % SlotsPerLine == 0) platform::ConsoleWriteLn();
    }
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
}
