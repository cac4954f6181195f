// The status line on the last screen row of the local screen: the caller's name and the door's
// name and node (drawn once after DoorStart), and the time left as minutes and seconds at
// column 70, which is also where the call ends when the time has run out.
#pragma once

// Brings the status row up to date; when fewer than one whole minute is left it tells both
// ends "(*** Time limit exceeded ***)" and ends the program with exit code 0.
void UpdateStatusLine();
