// Whether the run has a local screen and keyboard: a run is headless when its terminal is the
// caller's, when it has no terminal, or when it is a script's.
#pragma once

namespace platform {

// True when the local screen and keyboard are not a terminal (nothing is drawn, no local keys).
bool Headless();
void SetHeadless(bool headless);

}  // namespace platform
