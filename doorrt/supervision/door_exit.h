// DoorExit: the runtime's exit step, installed by DoorStart on the exit chain, so it runs once
// at every end of the program: the normal end, a stop, a run-time error or a signal.
#pragma once

// Sends what is still queued and closes the link after a remote call, then gives the sysop
// back the text mode found at start with the normal cursor.
void DoorExit();
