// The sysop's shell (Alt+D): the caller is told to stand by, the link is closed while the
// sysop works in the shell and opened again on the same port afterwards, and the local screen
// comes back as it was.
#pragma once

void DropToDos();
