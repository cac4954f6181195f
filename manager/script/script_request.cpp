// The long options as a table: each names the command it is, or the commands it may go with.
#include "manager/script/script_request.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

using Command = ScriptCommand;

// Turns the argument list into a ScriptRequest by way of two tables: one gives the number of
// values each command takes, the other the commands each option may go with and the request member
// it sets. Parser walks the arguments once from left to right, filling the request as it goes, and
// matches options to the command only at the end, so options may stand before or after it. The
// first failure ends the walk and leaves the request partly filled, so error must be looked at
// before the request is used.
struct CommandOption {
    std::string_view name;
    Command command;
    size_t value_count;
    std::string_view value_names;  // for messages
};

// The array size must follow the number of rows. A new command also needs its case in
// RunScriptRequest.
constexpr std::array<CommandOption, 11> Commands = {{
    {"list", Command::List, 0, ""},
    {"add", Command::Add, 1, "FILE (or - for standard input)"},
    {"show", Command::Show, 1, "N"},
    {"delete", Command::Delete, 1, "N"},
    {"undelete", Command::Undelete, 1, "N"},
    {"retag", Command::Retag, 2, "N TAG"},
    {"purge", Command::Purge, 0, ""},
    {"callers", Command::Callers, 0, ""},
    {"reset-caller", Command::ResetCaller, 1, "NAME"},
    {"news", Command::News, 0, ""},
    {"html", Command::Html, 1, "FILE"},
}};

// Each row sets either value or flag. Parse tests flag first and otherwise writes through value,
// so a row with neither would write through a null member pointer.
struct ModifierOption {
    std::string_view name;
    // The list does not own its elements. They last here because the rows are initialized in place
    // in a static array; rows built at run time in a container would be left with dangling lists.
    std::initializer_list<Command> commands;
    std::optional<std::string> ScriptRequest::*value = nullptr;  // when it takes one
    bool ScriptRequest::*flag = nullptr;
};

const ModifierOption Modifiers[] = {
    {"json", {Command::List, Command::Callers}, nullptr, &ScriptRequest::json},
    {"title", {Command::Add}, &ScriptRequest::title, nullptr},
    {"date", {Command::Add}, &ScriptRequest::date, nullptr},
    {"every-logon", {Command::Add}, nullptr, &ScriptRequest::every_logon},
    {"delay", {Command::Add}, nullptr, &ScriptRequest::delay},
    {"tag", {Command::Add}, &ScriptRequest::tag, nullptr},
    {"ansi", {Command::Show}, nullptr, &ScriptRequest::ansi},
    {"utf8", {Command::Show}, nullptr, &ScriptRequest::utf8},
    {"re-view", {Command::Retag}, nullptr, &ScriptRequest::re_view},
    {"yes", {Command::Purge}, nullptr, &ScriptRequest::yes},
};

const std::vector<std::string_view>& AllNames() {
    // Built on the first call and kept until the program ends, so the span that ScriptOptionNames
    // returns stays valid.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const CommandOption& option : Commands)
            all.push_back(option.name);
        for (const ModifierOption& option : Modifiers)
            all.push_back(option.name);
        return all;
    }();
    return names;
}

std::string Dashed(std::string_view name) { return "--" + std::string(name); }

// Holds references to the caller's arguments and error string, so it must not outlive them;
// ParseScriptRequest uses it as a temporary.
class Parser {
public:
    Parser(const std::vector<std::string>& arguments, std::string& error) : m_arguments(arguments), m_error(error) {}

    // For "--retag 3 12 --re-view", m_next goes to 1 past the command, to 3 past its values "3"
    // and "12", and to 4 past the option, which sets re_view.
    ScriptRequest Parse() {
        ScriptRequest request;
        // Kept until the command is known, since an option may come first.
        std::vector<const ModifierOption*> modifiers_given;
        const CommandOption* command = nullptr;
        while (m_error.empty() && m_next < m_arguments.size()) {
            const std::string& argument = m_arguments[m_next++];
            const std::string_view name = OptionName(argument);
            if (const CommandOption* found = FindCommand(name)) {
                // Giving the same command twice is refused too.
                if (command) {
                    Fail("give one command, not both " + Dashed(command->name) + " and " + argument);
                    break;
                }
                command = found;
                request.command = found->command;
                TakeValues(request.values, found->value_count, argument, found->value_names);
            } else if (const ModifierOption* modifier = FindModifier(name)) {
                modifiers_given.push_back(modifier);
                if (modifier->flag)
                    request.*(modifier->flag) = true;
                else if (TakeValue(argument))
                    request.*(modifier->value) = m_arguments[m_next - 1];
            } else {
                Fail("unexpected argument \"" + argument + "\" (a command such as --list comes first; its values follow it)");
            }
        }
        if (!m_error.empty())
            return request;
        if (!command) {
            Fail("the options need a command such as --list or --add");
            return request;
        }
        // With "--json --show 2", json is already set in the request, but Show is not in its row,
        // so the request is refused here.
        for (const ModifierOption* modifier : modifiers_given)
            if (std::find(modifier->commands.begin(), modifier->commands.end(), command->command) ==
                modifier->commands.end()) {
                Fail(Dashed(modifier->name) + " does not go with " + Dashed(command->name));
                return request;
            }
        CheckCombination(request);
        return request;
    }

private:
    // "name" of "--name"; an argument that is not a long option, or one given "=value", has
    // none (values follow as the next argument).
    static std::string_view OptionName(std::string_view argument) {
        // A bare "--", a stray "3" and "--title=x" all yield an empty name, which ends in the
        // unexpected-argument message. Values do not come through here, as they are taken together
        // with their option.
        if (argument.size() < 3 || argument.substr(0, 2) != "--" || argument.find('=') != std::string_view::npos)
            return {};
        return argument.substr(2);
    }
    // The empty name is shut out explicitly. The result points into the static table, so Parse may
    // keep it.
    static const CommandOption* FindCommand(std::string_view name) {
        for (const CommandOption& option : Commands)
            if (!name.empty() && option.name == name)
                return &option;
        return nullptr;
    }
    static const ModifierOption* FindModifier(std::string_view name) {
        for (const ModifierOption& option : Modifiers)
            if (!name.empty() && option.name == name)
                return &option;
        return nullptr;
    }

    // Only steps over the value; Parse then reads it at m_next - 1.
    bool TakeValue(const std::string& option) {
        if (m_next >= m_arguments.size()) {
            Fail(option + " needs a value after it");
            return false;
        }
        ++m_next;
        return true;
    }
    void TakeValues(std::vector<std::string>& values, size_t count, const std::string& option,
                    std::string_view value_names) {
        // For "--retag 3" m_next is 1, and 1 + 2 exceeds the 2 arguments, so nothing is taken. A
        // command without values passes with an empty range.
        if (m_next + count > m_arguments.size()) {
            Fail(option + " needs " + std::string(value_names) + " after it");
            return;
        }
        values.assign(m_arguments.begin() + long(m_next), m_arguments.begin() + long(m_next + count));
        m_next += count;
    }

    // Holds the rules that the tables cannot express. The title is tested for being given, not for
    // having text, so an empty one passes here.
    void CheckCombination(const ScriptRequest& request) {
        if (request.command == Command::Add && !request.title)
            Fail("--add needs --title TEXT");
        else if (request.ansi && request.utf8)
            Fail("give --ansi or --utf8, not both");
        else if (request.command == Command::Purge && !request.yes)
            Fail("--purge removes the deleted bulletins for good: add --yes to confirm");
    }

    // Keeps the first message, so a later failure cannot hide the cause.
    void Fail(std::string message) {
        if (m_error.empty())
            m_error = std::move(message);
    }

    const std::vector<std::string>& m_arguments;
    std::string& m_error;
    // Index of the first argument not yet taken; it does not pass the argument count.
    size_t m_next = 0;
};

}  // namespace

std::span<const std::string_view> ScriptOptionNames() { return AllNames(); }

ScriptRequest ParseScriptRequest(const std::vector<std::string>& arguments, std::string& error) {
    // Parse runs its loop only while error is empty, so text left from an earlier use would stop
    // it at once.
    error.clear();
    return Parser(arguments, error).Parse();
}
