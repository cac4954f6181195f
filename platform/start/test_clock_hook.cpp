// KIVOTA_TEST_CLOCK read once at the program's start.
#include "platform/start/test_clock_hook.h"

#include "platform/start/clock.h"

#include <cstdlib>
#include <string_view>

namespace platform {

bool UseTestClockOfEnvironment(std::string& why_not) {
    const char* value = std::getenv(TestClockVariable);
    if (value == nullptr || *value == '\0') return true;
    if (std::string_view(value) != "skip-pauses") {
        why_not = std::string(TestClockVariable) + "=" + value +
                  " is not a test clock (only skip-pauses is)";
        return false;
    }
    UseClock(MakeHostClock(HostPauses::Skipped));
    return true;
}

}  // namespace platform
