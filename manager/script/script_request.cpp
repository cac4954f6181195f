// The long options as one table: each declares itself to the option parser, and names the
// command it is, or the commands it may go with, and what it sets in the request.
#include "manager/script/script_request.h"

#include <algorithm>
#include <initializer_list>

namespace {

using Command = ScriptCommand;
using Values = std::vector<std::string>;

struct ScriptOption {
    platform::OptionDeclaration declaration;
    std::optional<Command> command;            // the command this option is
    std::initializer_list<Command> goes_with;  // for the others: the commands they may go with
    void (*take)(ScriptRequest& request, Values& values);
};

void TakeCommandValues(ScriptRequest& request, Values& values) {
    request.values = std::move(values);
}

const ScriptOption Options[] = {
    {{"list", "", "--list [--json]",
      "the bulletins: position, tag, posted, state, read mode,\nend delay, lines, title"},
     Command::List,
     {},
     TakeCommandValues},
    {{"add", "FILE|-",
      "--add FILE|- --title TEXT [--date YYYY-MM-DD] [--every-logon] [--delay] [--tag N]",
      "a new bulletin from a text file or standard input"},
     Command::Add,
     {},
     TakeCommandValues},
    {{"edit", "N", "--edit N [--title TEXT] [--every-logon|--once] [--delay|--no-delay]",
      "also [--text FILE|-] [--date YYYY-MM-DD]; what\nis named changes as the Edit screen changes it"},
     Command::Edit,
     {},
     TakeCommandValues},
    {{"show", "N", "--show N [--ansi|--utf8]",
      "one bulletin's text, or its page as a caller sees it"},
     Command::Show,
     {},
     TakeCommandValues},
    {{"delete", "N", "--delete N, --undelete N", "delete or undelete a bulletin"},
     Command::Delete,
     {},
     TakeCommandValues},
    {{"undelete", "N"}, Command::Undelete, {}, TakeCommandValues},
    {{"retag", "N TAG", "--retag N TAG [--re-view]",
      "give a bulletin a new tag; --re-view: callers read it again"},
     Command::Retag,
     {},
     TakeCommandValues},
    {{"purge", "", "--purge --yes", "remove the deleted bulletins for good"},
     Command::Purge,
     {},
     TakeCommandValues},
    {{"delete-posted-before", "YYYY-MM-DD",
      "--delete-posted-before YYYY-MM-DD [--keep-every-logon] [--json]",
      "delete the live bulletins posted before the date"},
     Command::DeletePostedBefore,
     {},
     TakeCommandValues},
    {{"callers", "", "--callers [--json]", "the caller records and the slots each has in use"},
     Command::Callers,
     {},
     TakeCommandValues},
    {{"reset-caller", "NAME", {}, "empty one caller's seen marks"},
     Command::ResetCaller,
     {},
     TakeCommandValues},
    {{"news", "", {}, "rebuild KIVOTA.ASC, KIVOTA.ANS and KIVOTA.AVT now"},
     Command::News,
     {},
     TakeCommandValues},
    {{"html", "FILE|-", {}, "the live bulletins as one web page (- for standard output)"},
     Command::Html,
     {},
     TakeCommandValues},
    {{"check",
      "",
      {},
      "the board's files checked, nothing changed; exit code 0\nwhen nothing is wrong"},
     Command::Check,
     {},
     TakeCommandValues},
    {{"qwk-areas",
      "FILE|-",
      {},
      "KIVQWK.DAT, the news files' QWK area list, from\nlines \"NUMBER NAME\" (a TAB and a file name may follow)"},
     Command::QwkAreas,
     {},
     TakeCommandValues},

    {{"json", ""},
     {},
     {Command::List, Command::Callers, Command::DeletePostedBefore},
     [](ScriptRequest& request, Values&) { request.json = true; }},
    {{"title", "TEXT"},
     {},
     {Command::Add, Command::Edit},
     [](ScriptRequest& request, Values& values) { request.title = values[0]; }},
    {{"date", "YYYY-MM-DD"},
     {},
     {Command::Add, Command::Edit},
     [](ScriptRequest& request, Values& values) { request.date = values[0]; }},
    {{"text", "FILE|-"},
     {},
     {Command::Edit},
     [](ScriptRequest& request, Values& values) { request.text = values[0]; }},
    {{"every-logon", ""},
     {},
     {Command::Add, Command::Edit},
     [](ScriptRequest& request, Values&) { request.every_logon = true; }},
    {{"once", ""},
     {},
     {Command::Edit},
     [](ScriptRequest& request, Values&) { request.every_logon = false; }},
    {{"delay", ""},
     {},
     {Command::Add, Command::Edit},
     [](ScriptRequest& request, Values&) { request.end_delay = true; }},
    {{"no-delay", ""},
     {},
     {Command::Edit},
     [](ScriptRequest& request, Values&) { request.end_delay = false; }},
    {{"tag", "N"},
     {},
     {Command::Add},
     [](ScriptRequest& request, Values& values) { request.tag = values[0]; }},
    {{"ansi", ""},
     {},
     {Command::Show},
     [](ScriptRequest& request, Values&) { request.ansi = true; }},
    {{"utf8", ""},
     {},
     {Command::List, Command::Show},
     [](ScriptRequest& request, Values&) { request.utf8 = true; }},
    {{"re-view", ""},
     {},
     {Command::Retag},
     [](ScriptRequest& request, Values&) { request.re_view = true; }},
    {{"yes", ""},
     {},
     {Command::Purge},
     [](ScriptRequest& request, Values&) { request.yes = true; }},
    {{"keep-every-logon", ""},
     {},
     {Command::DeletePostedBefore},
     [](ScriptRequest& request, Values&) { request.keep_every_logon = true; }},
};

constexpr std::string_view Heading =
    "Commands for scripts (no console or terminal needed; exit code 0 done, 1 refused, 2 bad\n"
    "command line; N is a bulletin's position as the picker shows it, from 0):";
constexpr size_t HelpColumn = 34;

const ScriptOption& OptionOf(const platform::GivenOption& given) {
    return *std::find_if(std::begin(Options), std::end(Options), [&](const ScriptOption& option) {
        return option.declaration.name == given.name;
    });
}

std::string Dashed(std::string_view name) { return "--" + std::string(name); }

// The pairs of options that contradict each other, and the requests that miss a part.
std::string CombinationError(const ScriptRequest& request,
                             const std::vector<platform::GivenOption>& options) {
    const auto given = [&](std::string_view name) {
        return std::any_of(options.begin(), options.end(),
                           [&](const auto& option) { return option.name == name; });
    };
    for (const auto& [one, other] :
         {std::pair{"every-logon", "once"}, {"delay", "no-delay"}, {"ansi", "utf8"}})
        if (given(one) && given(other))
            return "give " + Dashed(one) + " or " + Dashed(other) + ", not both";
    if (request.command == Command::Add && !request.title) return "--add needs --title TEXT";
    if (request.command == Command::Purge && !request.yes)
        return "--purge removes the deleted bulletins for good: add --yes to confirm";
    if (request.command == Command::Edit && !(request.title || request.date || request.text ||
                                              request.every_logon || request.end_delay))
        return "--edit needs a change: --title, --every-logon, --once, --delay, --no-delay, --text or --date";
    return {};
}

}  // namespace

std::span<const platform::OptionGroup> ScriptOptionGroups() {
    static const std::vector<platform::OptionDeclaration> declarations = [] {
        std::vector<platform::OptionDeclaration> all;
        for (const ScriptOption& option : Options)
            all.push_back(option.declaration);
        return all;
    }();
    static const platform::OptionGroup groups[] = {{Heading, HelpColumn, declarations}};
    return groups;
}

ScriptRequest ParseScriptRequest(const std::vector<platform::GivenOption>& options,
                                 const std::vector<std::string>& operands, std::string& error) {
    ScriptRequest request;
    error.clear();
    if (!operands.empty()) {
        error = "unexpected argument \"" + operands[0] + "\" (a command's values follow it)";
        return request;
    }
    const platform::GivenOption* command = nullptr;
    for (const platform::GivenOption& given : options) {
        const ScriptOption& option = OptionOf(given);
        if (!option.command) continue;
        if (command) {
            error = "give one command, not both " + Dashed(command->name) + " and " +
                    Dashed(given.name);
            return request;
        }
        command = &given;
        request.command = *option.command;
    }
    if (!command) {
        error = "the options need a command such as --list or --add";
        return request;
    }
    for (const platform::GivenOption& given : options) {
        const ScriptOption& option = OptionOf(given);
        if (!option.command && std::find(option.goes_with.begin(), option.goes_with.end(),
                                         request.command) == option.goes_with.end()) {
            error = Dashed(given.name) + " does not go with " + Dashed(command->name);
            return request;
        }
        Values values = given.values;
        option.take(request, values);
    }
    error = CombinationError(request, options);
    return request;
}
