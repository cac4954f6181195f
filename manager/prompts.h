// The input routines and screen pieces that every MORVEK screen shares: the title line, the
// bulletin picker, number entry, the lookup of the chosen bulletin, the one-line field editor,
// the yes/no question and the "File Not Found" notice.
#pragma once

#include <string>
#include <string_view>

// A screen's title line: indent blanks, 0xC4 0xCD 0xCD, the title in yellow, 0xCD 0xCD 0xC4.
void ScreenHeading(std::string_view title, int indent);
// The listing for CurrentPickerMode and the "Bulletin Number? [Quit]: " prompt.
void PickBulletin();
// Reads up to digits (2 or 3) digits into ChosenNumber.
void ReadNumber(int digits);
// Looks ChosenNumber up in KIVOTA.DAT for CurrentPickerMode; sets BulletinFound and
// CurrentBulletin.
void LocateBulletin();
// Edits text in place at the cursor, at most max_length characters; empty after Esc.
void EditField(std::string& text, size_t max_length);
// The same in shown_columns columns, which scroll sideways over a longer field.
void EditField(std::string& text, size_t max_length, size_t shown_columns);
// "[Filename]: " and a field edited in white that takes a path as long as the host takes one,
// shown to the end of the row and scrolling beyond; the name as typed, empty after Esc or when
// nothing was typed.
std::string ReadFileName();
// The question with its default in brackets; true for yes.
bool AskYesNo(std::string_view question, bool default_yes);
// AskYesNo, also telling whether Enter (taking the default) answered it, for the screens where
// Enter and a typed letter lead on differently.
struct YesNoAnswer {
    bool yes = false;
    bool by_enter = false;
};
YesNoAnswer AskYesNoAnswer(std::string_view question, bool default_yes);
// Only the question and its default in brackets, for a screen that reads the answer its own way.
void WriteYesNoQuestion(std::string_view question, bool default_yes);
// The question with the default No, answered by any one key: true for Y or y only; "Yes" or
// "No" is written in white and the line ended.
bool AskYesNoAnyKey(std::string_view question);
// "File Not Found: " and the name, the tone twice, and a wait for one key.
void ShowMissingFile(std::string_view file_name, int frequency_hz, int duration_ms);
// The "[", 0xFE, " Hit Enter ", 0xFE, "]" prompt at the cursor, then a wait for any one key.
void HitEnterPause();
