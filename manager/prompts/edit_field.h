// The one-line field editor.
#pragma once

#include <string>

// Edits text in place at the cursor, at most max_length characters; empty after Esc.
void EditField(std::string& text, size_t max_length);
// The same in shown_columns columns, which scroll sideways over a longer field.
void EditField(std::string& text, size_t max_length, size_t shown_columns);
