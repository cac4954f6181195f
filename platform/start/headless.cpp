/*
 * Reads and sets the headless flag kept in the current machine.
 */
#include "platform/start/headless.h"

#include "platform/start/machine.h"

namespace platform {

bool Headless() { return TheMachine().headless; }

void SetHeadless(bool headless) { TheMachine().headless = headless; }

}  // namespace platform
