// MORVEK's command line: only the first argument counts, compared exactly, letter case
// included. The help names only /F, /P and /?, but all these forms are accepted.
#include "manager/screens/start_up.h"

#include <string_view>

namespace {

struct CommandForm {
    std::string_view argument;
    StartAction action;
};

constexpr CommandForm Forms[] = {
    {"-?", StartAction::Help},
    {"/?", StartAction::Help},
    {"?", StartAction::Help},
    {"-P", StartAction::PurgeAfterQuestion},
    {"-p", StartAction::PurgeAfterQuestion},
    {"/P", StartAction::PurgeAfterQuestion},
    {"/p", StartAction::PurgeAfterQuestion},
    {"P", StartAction::PurgeAfterQuestion},
    {"p", StartAction::PurgeAfterQuestion},
    {"-F", StartAction::PurgeWithoutQuestion},
    {"-f", StartAction::PurgeWithoutQuestion},
    {"/F", StartAction::PurgeWithoutQuestion},
    {"/f", StartAction::PurgeWithoutQuestion},
    {"F", StartAction::PurgeWithoutQuestion},
    {"f", StartAction::PurgeWithoutQuestion},
};

}  // namespace

StartAction ChooseStartAction(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return StartAction::Menu;
    for (const CommandForm& form : Forms)
        if (arguments.front() == form.argument) return form.action;
    return StartAction::Menu;
}
