#include "platform/start/test_clock_hook.h"

#include "platform/start/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The hook's variable set (or, for null, removed) for one case and put back as it was: the
// test programs set it for the programs they start.
class TestClockVariable {
public:
    explicit TestClockVariable(const char* value) {
        if (const char* before = std::getenv(platform::TestClockVariable)) m_before = before;
        if (value)
            setenv(platform::TestClockVariable, value, 1);
        else
            unsetenv(platform::TestClockVariable);
    }
    ~TestClockVariable() {
        if (m_before)
            setenv(platform::TestClockVariable, m_before->c_str(), 1);
        else
            unsetenv(platform::TestClockVariable);
    }

private:
    std::optional<std::string> m_before;
};

bool PauseOfAnHourIsSkipped() {
    const auto started = std::chrono::steady_clock::now();
    platform::Delay(3'600'000);
    return std::chrono::steady_clock::now() - started < std::chrono::seconds(60);
}

}  // namespace

TEST(TestClockHook, SkipPausesPutsTheProgramOnTheHostClockWithoutItsPauses) {
    TestClockVariable hook("skip-pauses");
    std::string why_not;
    ASSERT_TRUE(platform::UseTestClockOfEnvironment(why_not));
    EXPECT_TRUE(PauseOfAnHourIsSkipped());
}

TEST(TestClockHook, EmptyOrUnsetKeepsTheClock) {
    const char* const values[] = {"", nullptr};
    for (const char* value : values) {
        TestClockVariable hook(value);
        const platform::Clock* before = &platform::TheClock();
        std::string why_not;
        EXPECT_TRUE(platform::UseTestClockOfEnvironment(why_not));
        EXPECT_EQ(&platform::TheClock(), before);
        EXPECT_EQ(why_not, "");
    }
}

TEST(TestClockHook, AnyOtherValueIsRefusedAndKeepsTheClock) {
    for (const char* value : {"fast", "1", "skip-pauses ", "SKIP-PAUSES"}) {
        TestClockVariable hook(value);
        const platform::Clock* before = &platform::TheClock();
        std::string why_not;
        EXPECT_FALSE(platform::UseTestClockOfEnvironment(why_not)) << value;
        EXPECT_EQ(why_not, "KIVOTA_TEST_CLOCK=" + std::string(value) +
                               " is not a test clock (only skip-pauses is)");
        EXPECT_EQ(&platform::TheClock(), before);
    }
}
