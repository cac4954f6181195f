// The door's timed pauses during a call (the header's dots, the "Read This" countdown, the
// goodbye): the carrier is looked at all through a pause, as in a key wait, so that a caller
// who hangs up in one ends the call at once instead of at the door's next key wait. A pause
// wakes every CarrierCheckMs for the check; it never spins.
#pragma once

// Pauses pause_ms; keys typed meanwhile wait for the next key read.
void DoorPause(int pause_ms);
// Pauses pause_ms and drops whatever the caller sends meanwhile, and what the caller sent
// before that the door has not read: keys typed while the caller is asked to read must not
// answer the prompts that follow. The local keyboard's keys are kept.
void DoorPauseDroppingCallerKeys(int pause_ms);
