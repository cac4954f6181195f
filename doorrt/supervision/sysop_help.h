// The sysop's hot-key help (Alt+H, or "?" as the door's first argument): the caller is told
// to stand by, the local screen shows the hot keys until the sysop presses a key at the local
// keyboard, then the screen comes back as it was.
#pragma once

void SysopHelp();
