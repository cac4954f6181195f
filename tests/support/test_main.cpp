// The main of every test program: GoogleTest's, with GoogleMock initialised too, and a fresh
// machine for every test case.
#include "fresh_machine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

class FreshMachinePerTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { UseFreshTestMachine(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshMachinePerTest);
    UseFreshTestMachine();
    return RUN_ALL_TESTS();
}
