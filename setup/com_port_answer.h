// The answer to "Modem Commport : ": COM1 to COM4 in any case, or a port number from 0 (a local
// door with no port) to 255, the most the door's byte holds; blanks around it do not count. The
// door reads COMPORT as a number, so "COM2" is written as 2.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The number to write after "COMPORT ", or nothing when the answer is not a port.
std::optional<std::string> ComPortNumber(std::string_view answer);
