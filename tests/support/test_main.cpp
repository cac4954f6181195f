// The main of every test program: GoogleTest's, with GoogleMock initialised too, and a fresh
// machine for every test case. Every program a test starts skips its written pauses
// (KIVOTA_TEST_CLOCK, platform/start/test_clock_hook.h) unless the test says otherwise or the
// variable is already set: KIVOTA_TEST_CLOCK= (empty) runs them all on the host clock.
#include "fresh_machine.h"

#include "platform/start/test_clock_hook.h"

#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

class FreshMachinePerTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { UseFreshTestMachine(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    setenv(platform::TestClockVariable, "skip-pauses", 0);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshMachinePerTest);
    UseFreshTestMachine();
    return RUN_ALL_TESTS();
}
