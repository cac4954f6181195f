// One run of Tessun from its command line to its exit code: exactly one argument, the file to
// load, or the screen is cleared and the run ends with code 0 touching no file. Otherwise the
// text is edited until F1 saves it or ESC abandons it, both into temp.txt.
#pragma once

#include <string>
#include <vector>

[[noreturn]] void RunEditor(const std::vector<std::string>& arguments);
