// What ReadDropFile does around the reader of BbsType: the port that stands after it, and the
// final touches every reader gets.
#pragma once

#include "doorrt/config/door_info.h"

// The drop-file step starts from no port, so a port the configuration file named would never
// survive. A sysop who writes FORCECOM means it: that port replaces the one any drop file
// names (a Linux BBS writes "COM1:" for every caller, whatever line the door should use). A
// port given with COMPORT (or the default 1) stands only for a drop file that carries none,
// PCBoard 12's, so that its remote calls open a port at all. The logons and type 6 read no
// drop file and keep no port.
void SettleComPort(DoorInfoRecord& info, uint8_t configured_port, bool port_forced);

// Names in upper case, node 0 made 1, ANSI from the graphics level, the minutes cut to MaxTime.
void FinishDropFacts(DoorInfoRecord& info);
