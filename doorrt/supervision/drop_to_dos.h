// The sysop's shell (Alt+D), when KIVOTA.CTL has SYSOPSHELL ON: the caller is told to stand
// by, the link is closed while the sysop works in the shell and opened again on the same port
// afterwards, and the local screen comes back as it was. Without it one line at the console
// says how to turn it on.
#pragma once

void DropToDos();
