// The number prompts of the user editor and its global tools: a label, then up to three digits
// typed in white (a record number, a slot position or a tag).
#pragma once

#include <optional>
#include <string_view>

// The label in its colour, then ReadNumber with three digits; none when nothing was typed.
std::optional<int> AskThreeDigits(int label_color, std::string_view label);
