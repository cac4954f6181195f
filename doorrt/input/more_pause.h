// The "<More>" pause after a screenful of lines: the pager DoorStart gives the door's output
// (DoorInfo.Pager), kept beside the key reader so that writing text includes nothing that
// waits for a key.
#pragma once

// "<More>" to both ends, one key read (with the call's supervision running meanwhile), and the
// word backed over.
void MorePause();
