// DoorOutput, the door's formatted text channel: numbers and several items per statement,
// written as `DoorOutput << "Returning To " << DoorInfo.BbsName << " ..." << '\n'`. Every
// character goes on as a one-character DoorWrite at the end of each item, so nothing waits in
// the buffer; a '\n' (or std::endl) is CR LF through DoorWrite and is not counted as a paging
// line. Until DoorStart opens it the channel writes nothing.
#pragma once

#include <ostream>

extern std::ostream DoorOutput;

void OpenDoorOutput();
