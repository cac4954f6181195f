// The screens of a run that ends before the door starts, on the local screen: the help screen
// and the message about the missing bulletin file (which the sysop is told of as well).
#pragma once

// With the beep for a mistaken start (no argument), silent when the sysop asked with "/?".
void ShowHelpScreen(bool with_beep);
void ShowMissingDataFileMessage();
