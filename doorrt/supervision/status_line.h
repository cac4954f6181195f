// The status line on the last screen row of the local screen: the caller's name and the door's
// name and node (drawn once after DoorStart), and the time left as minutes and seconds at
// column 70. It only draws on the local screen: it writes nothing to the caller and never waits,
// so the supervision that draws it once a second cannot be re-entered through it.
#pragma once

#include <cstdint>

// Where the door's output stood before the status row was drawn.
struct OutputPlace {
    int column = 1;
    int row = 1;
    uint16_t fore = 0;
    uint16_t back = 0;
};

// Brings the status row up to date and stays in it: the whole screen as the window, the status
// colours, the cursor off and just after the time left, where a notice about the time belongs.
OutputPlace DrawStatusLine();
// Back to the output window above the status row, its colours and cursor.
void ReturnToOutput(const OutputPlace& place);
// The status row brought up to date, the output left where it was.
void UpdateStatusLine();
