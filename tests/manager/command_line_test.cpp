// MORVEK's command line: only the first argument counts, compared exactly.
#include "manager/screens/start_up.h"

#include <gtest/gtest.h>

namespace {

// A spelling that is accepted is a question mark, or the letter P or F in either case, alone or
// after a single '-' or '/'. The whole argument must match, so "/pf" and "/?x" fall back to Menu.
// {"x", "-F"} also gives Menu, because "-F" in second place is not looked at, and "/?" after "/F"
// does not turn the purge into help.
TEST(ChooseStartAction, Forms) {
    const struct {
        std::vector<std::string> arguments;
        StartAction action;
    } cases[] = {
        {{"-?"}, StartAction::Help},
        {{"/?"}, StartAction::Help},
        {{"?"}, StartAction::Help},
        {{"-P"}, StartAction::PurgeAfterQuestion},
        {{"-p"}, StartAction::PurgeAfterQuestion},
        {{"/P"}, StartAction::PurgeAfterQuestion},
        {{"/p"}, StartAction::PurgeAfterQuestion},
        {{"P"}, StartAction::PurgeAfterQuestion},
        {{"p"}, StartAction::PurgeAfterQuestion},
        {{"-F"}, StartAction::PurgeWithoutQuestion},
        {{"-f"}, StartAction::PurgeWithoutQuestion},
        {{"/F"}, StartAction::PurgeWithoutQuestion},
        {{"/f"}, StartAction::PurgeWithoutQuestion},
        {{"F"}, StartAction::PurgeWithoutQuestion},
        {{"f"}, StartAction::PurgeWithoutQuestion},
        {{}, StartAction::Menu},
        {{"purge"}, StartAction::Menu},
        {{"-x"}, StartAction::Menu},
        {{"/pf"}, StartAction::Menu},
        {{"/?x"}, StartAction::Menu},
        {{"x", "-F"}, StartAction::Menu},
        {{"/F", "/?"}, StartAction::PurgeWithoutQuestion},
        {{""}, StartAction::Menu},
    };
    // front() must not be called on an empty list, so the row without arguments gets its own
    // label.
    for (const auto& c : cases)
        EXPECT_EQ(ChooseStartAction(c.arguments), c.action)
            << (c.arguments.empty() ? "(none)" : c.arguments.front());
}

}  // namespace
