// The door configuration file (KIVOTA.CTL) and the door's command-line switches.
#pragma once

#include <string_view>

// Sets the defaults, reads the configuration file, then the command line (DoorArguments).
void ReadDoorConfig(std::string_view file_name);
// The runtime's error notice on the local screen: two bells, "ERROR: " + message, two bells,
// then a pause of 2000 ms. Returns to its caller.
void ReportError(std::string_view message);
