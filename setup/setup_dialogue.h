// VELARIN's dialogue: the sysop picks a door and answers the questions one screen at a time.
// The file is written only when the last question has been answered, so Esc or Ctrl-C at any
// question leaves the program with the old file as it was. The answers replace the lines of
// their keywords; every other line of an existing file stays (config_merge.h). Typed text is
// written as typed, apart from the COM port, which is asked again until it is one.
#pragma once

void RunSetupDialogue();
