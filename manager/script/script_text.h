// The text a script gives a bulletin (--add FILE|-, --edit --text FILE|-): read as Import reads
// a file through Tessun, every line longer than a bulletin's 74 characters wrapped at a word
// boundary (a longer word split), and refused when it is not text or still longer than the
// bulletin's 199 lines, so that nothing is cut without a word.
#pragma once

#include <string>

// The text of source (a file, or "-" for standard input) into CurrentBulletin's lines, ended
// with "/s"; a refusal (exit 1, nothing changed) when it cannot be taken whole.
void TakeScriptText(const std::string& source);
