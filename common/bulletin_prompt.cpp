/*
 * Splits the prompt into eight writes, left to right, one for each change of colour along the row.
 */
#include "common/bulletin_prompt.h"

void WriteBulletinPrompt(const ColorRecord& colors, ColoredWrite write) {
    write(colors.Box, "[");
    write(colors.TitleText, "R");
    write(colors.Box, "]");
    write(colors.MainText, "e-Display ");
    write(colors.Box, "[");
    write(colors.TitleText, "ENTER");
    write(colors.Box, "]");
    write(colors.MainText, " Next");
}
