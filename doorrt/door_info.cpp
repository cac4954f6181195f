// The runtime's global records: the settings and caller facts, the door's name for the status
// line and the door's own command line.
#include "doorrt/door_arguments.h"
#include "doorrt/door_info.h"

DoorInfoRecord DoorInfo;
std::string DoorName = "Your Door Name";
std::vector<std::string> DoorArguments;
