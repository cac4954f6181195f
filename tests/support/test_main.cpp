// The main of every test program: GoogleTest's, with GoogleMock initialised too. A program stop
// (platform::Halt) throws ProgramHalted in every test unless the test says otherwise: a stop
// that ended the test process would end it with the stop's exit code, 0 for most stops, and CTest
// would count a test that never reached its checks as passed.
#include "platform/exit_chain.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    platform::ThrowOnHalt(true);
    return RUN_ALL_TESTS();
}
