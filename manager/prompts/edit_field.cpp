// The one-line field editor. The field is drawn from where the cursor stood, max_length
// characters wide, or in fewer columns that scroll sideways to keep the editing position in
// view; the editing position counts from 1 and starts just after the text, which for a full
// field is one column past its end (a character typed there is dropped).

#include "manager/prompts/edit_field.h"

#include "platform/keyboard/pc_keys.h"
#include "platform/screen/console.h"
#include "platform/screen/control_characters.h"

#include <algorithm>

namespace {

// The characters after the position move one left; the field's last character becomes blank.
void DeleteAt(std::string& field, size_t position) {
    for (size_t i = position; i < field.size(); ++i)
        field[i - 1] = field[i];
    field.back() = ' ';
}

void InsertAt(std::string& field, size_t position, char typed, bool insert_mode) {
    if (position > field.size()) return;
    if (insert_mode)
        for (size_t i = field.size() - 1; i >= position; --i)
            field[i] = field[i - 1];
    field[position - 1] = typed;
}

// The shown columns move as little as they can: just enough to hold the editing position, and
// back towards the start when the text to the right of them is gone, so what is left of it
// stays in view with one blank after it for the next character.
size_t FirstShown(const std::string& field, size_t position, size_t shown_columns,
                  size_t first_shown) {
    const size_t text_end = field.find_last_not_of(' ') + 1;
    const size_t wanted_end = std::max(text_end + 1, position);
    const size_t lowest = position > shown_columns ? position - shown_columns : 0;
    const size_t highest =
        std::min(position - 1, wanted_end > shown_columns ? wanted_end - shown_columns : 0);
    return std::clamp(first_shown, lowest, highest);
}

}  // namespace

void EditField(std::string& text, size_t max_length) { EditField(text, max_length, max_length); }

void EditField(std::string& text, size_t max_length, size_t shown_columns) {
    const int start_column = platform::WhereX();
    const int start_row = platform::WhereY();
    std::string field = text.substr(0, max_length);
    size_t position = field.size() + 1;
    field.resize(max_length, ' ');
    bool insert_mode = true;
    size_t first_shown = 0;  // the field's first character in the shown columns, from 0

    auto redraw = [&] {
        if (shown_columns < max_length)
            first_shown = FirstShown(field, position, shown_columns, first_shown);
        std::string shown = field.substr(std::min(first_shown, field.size()), shown_columns);
        shown.resize(shown_columns, ' ');
        platform::GotoXY(start_column, start_row);
        // Shown as glyphs: a control code in the text (a caller's name holding a BEL, a typed
        // Ctrl+J) must not move the cursor away from the field.
        platform::ConsoleWriteGlyphs(shown);
        platform::GotoXY(start_column + int(position - first_shown) - 1, start_row);
    };
    redraw();
    for (;;) {
        const platform::BiosKey key = platform::ReadBiosKey();
        if (key.character == '\r') break;
        if (key.character == platform::control::Escape) {
            field.clear();
            break;
        }
        if (key.character == '\b') {
            if (position > 1) {
                --position;
                DeleteAt(field, position);
            }
        } else if (key.character == 0) {
            if (key.scan == platform::scan::Left)
                position = std::max<size_t>(position - 1, 1);
            else if (key.scan == platform::scan::Right)
                position = std::min(position + 1, max_length);
            else if (key.scan == platform::scan::Insert)
                insert_mode = !insert_mode;
            else if (key.scan == platform::scan::Delete)
                DeleteAt(field, position);
        } else {
            InsertAt(field, position, char(key.character), insert_mode);
            position = std::min(position + 1, max_length);
        }
        redraw();
    }
    field.erase(field.find_last_not_of(' ') + 1);
    text = field;
}
