// Keys from either end of the call: the caller's bytes over the link and the sysop's local
// keyboard, where an extended key (character 0) stands for its PC scan code. Waiting never
// spins: a pass that finds no key blocks on the keyboard and the link until something comes
// or the next status update is due (once a second), and the call supervision runs on every
// pass (supervision.h).
#pragma once

#include <cstdint>

// The next key from either end; when a local key and a caller's byte come in the same pass,
// the local key is first and the caller's byte the next key. Sets DoorInfo.Run.KeyFromRemote when
// the key came from the link.
uint8_t DoorWaitKey();
// The next key as the door wants it: Ctrl-A and Ctrl-N swallowed, the ANSI cursor sequences
// ESC [ A..D as Ctrl-E, Ctrl-X, Ctrl-D, Ctrl-S, other ESC [ sequences dropped, and an ESC that
// another key follows at once returned alone with that key kept for the next call. Only after
// an Escape does it wait (20 ms at most, ended by the next byte) for the rest of a sequence.
uint8_t DoorReadChar();
// True when a key waits at either end; never takes it, nor looks at a key kept back.
bool DoorKeyPressed();
