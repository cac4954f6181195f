/*
 * Keeps the headless setting in the machine object, not here.
 */
#include "platform/headless.h"

#include "platform/machine.h"

namespace platform {

bool Headless() { return TheMachine().headless; }

void SetHeadless(bool headless) { TheMachine().headless = headless; }

}  // namespace platform
