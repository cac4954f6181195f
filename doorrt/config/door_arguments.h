// The door's own command line (the platform options already taken off), as DOS passed it:
// DoorArguments[0] is the first argument. The door's main program sets it.
#pragma once

#include <string>
#include <vector>

extern std::vector<std::string> DoorArguments;
