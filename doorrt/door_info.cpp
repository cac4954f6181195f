// The runtime's global records: the settings and caller facts, and the door's name for the
// status line.
#include "doorrt/door_info.h"

DoorInfoRecord DoorInfo;
std::string DoorName = "Your Door Name";
