// The door waiting for its caller's key costs no measurable CPU: the key wait blocks in poll()
// on the link between its passes. Measured on the real clock, with the caller's key a second
// late.
#include "doorrt/config/door_info.h"
#include "doorrt/input/door_input.h"
#include "link_fixture.h"
#include "platform/screen/console.h"
#include "platform/start/exit_chain.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace {

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

class LinkIdle : public LinkFixture, public ::testing::WithParamInterface<Driver> {
protected:
    LinkIdle() {
        platform::StartHeadlessConsole();
        DoorInfo = DoorInfoRecord{};
        // A call that has just begun, with its status line and time limit running.
        DoorInfo.StartMs = platform::TheClock().MonotonicMs();
        DoorInfo.TimeAllowed = 60;
    }
    ~LinkIdle() override { DoorInfo = DoorInfoRecord{}; }
};

TEST_P(LinkIdle, WaitingForTheCallersKeyCostsNoMeasurableCpu) {
    BindPair(1);
    SelectDriver(GetParam());
    ASSERT_TRUE(LinkOpen(1));
    LinkSetBaud(2400);
    DoorInfo.Run.LinkOpened = true;

    constexpr int KeyLateMs = 1000;
    std::thread caller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(KeyLateMs));
        pair.Send("x");
    });
    const auto wall_start = std::chrono::steady_clock::now();
    const double cpu_start = ThreadCpuMs();
    const uint8_t key = DoorReadChar();
    const double cpu_ms = ThreadCpuMs() - cpu_start;
    const auto wall_ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - wall_start)
                             .count();
    caller.join();
    DoorInfo.Run.LinkOpened = false;

    EXPECT_EQ(key, 'x');
    EXPECT_GE(wall_ms, KeyLateMs - 50);
    // A spinning wait would use the whole second; the blocking one a few milliseconds.
    EXPECT_LT(cpu_ms, 50.0) << "over " << wall_ms << " ms of waiting";
    RecordProperty("wait_ms", int(wall_ms));
    RecordProperty("cpu_us", int(cpu_ms * 1000));
}

INSTANTIATE_TEST_SUITE_P(EachDriver, LinkIdle, ::testing::Values(Driver::Fossil, Driver::Internal),
                         DriverName);

}  // namespace
