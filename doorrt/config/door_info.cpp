// The runtime's global records: the settings and caller facts, and the door's name for the
// status line.
#include "doorrt/config/door_info.h"

DoorInfoRecord DoorInfo;
std::string DoorName = "Your Door Name";
