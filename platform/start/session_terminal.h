// Whose terminal the program's standard input is. A BBS that runs a door on a pseudo-terminal
// (WWIV and Magicka in their standard-I/O modes, Synchronet's standard I/O, ENiGMA½) makes the
// terminal for it and starts the door as the leader of the terminal's session; it relays the
// terminal to the caller, so what the door draws there the caller sees and what arrives there
// the caller typed. A sysop who starts the door in a terminal of their own does it from a shell,
// and the shell leads the session.
#pragma once

namespace platform {

// True when standard input is a terminal whose session the program itself leads: the terminal
// is the caller's, relayed by the BBS that made it.
bool LeadsStandardInputTerminalSession();

// True when the descriptor is the terminal that standard input is (fd:0, fd:1, a dup of either
// or another descriptor opened on the same terminal).
bool IsStandardInputTerminal(int descriptor);

}  // namespace platform
