// The serial link's part in the door's start and in the watch over the call: opening the link
// for a remote call with the driver the configuration chose, and the carrier check that ends the
// door when the caller has gone.
#pragma once

// DoorStart for a remote call (LocalMode false): the driver from UseFossil, LinkOpen(ComPort),
// LinkSetBaud(BaudRate), LinkOpened; a FOSSIL that refused the port (its line could not be
// opened) is warned about on the local screen, and the door goes on. A port that was given no
// line at all ends the run with a notice that names the missing option (exit code 0).
void OpenCallerLink();

// The first step of every pass of the key wait: when the link is open and the carrier has
// dropped, says so on the local screen, sets CarrierLost and ends the program with exit code 0.
void CheckCarrier();
// CheckCarrier, answering as well whether a received byte waits on the link (false while the
// link is not open), from the same look at the port.
bool CheckCarrierForInput();
