// What a script gives in a file or on standard input, above all a bulletin's text (--add FILE|-,
// --edit --text FILE|-): read as Import reads a file through Tessun, every line longer than a
// bulletin's 74 characters wrapped at a word boundary (a longer word split), and refused when
// it is not text or still longer than the bulletin's 199 lines, so nothing is cut without a word.
#pragma once

#include <string>
#include <string_view>

// "standard input" for "-", else the file's name, for messages.
std::string ScriptInputName(const std::string& source);
// The bytes of source (a file, or "-" for standard input) as they are; a refusal when it cannot
// be read or holds more than max_bytes (why_too_large says why that is too much).
std::string ReadScriptInput(const std::string& source, size_t max_bytes,
                            std::string_view why_too_large);

// The text of source (a file, or "-" for standard input) into CurrentBulletin's lines, ended
// with "/s"; a refusal (exit 1, nothing changed) when it cannot be taken whole.
void TakeScriptText(const std::string& source);
