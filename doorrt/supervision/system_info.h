// The system information window: what the door knows about the call, on the local screen only
// (the sysop's hot key Alt+I, and once at start-up after the drop file). Plain output at the
// cursor inside the output window, which scrolls as needed.
#pragma once

void SystemInfo();
