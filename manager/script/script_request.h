// MORVEK's long options, the commands that scripts give it: one command (--list, --add FILE, …)
// with its values, and the options that go with that command. They are declared to the
// platform's option parser, which also builds their lines of --help; values follow their option
// as the next argument or after "=", and are taken as they are, so a title of "--version notes"
// or a tag of "-1" reaches the command, which judges it.
#pragma once

#include "platform/start/option_parser.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

enum class ScriptCommand {
    List,
    Add,
    Edit,
    Show,
    Delete,
    Undelete,
    Retag,
    Purge,
    DeletePostedBefore,
    Callers,
    ResetCaller,
    News,
    Html,
    QwkAreas,
    Check
};

struct ScriptRequest {
    ScriptCommand command = ScriptCommand::List;
    std::vector<std::string> values;  // the command's own: FILE, N, N TAG, NAME, DATE
    std::optional<std::string> title;
    std::optional<std::string> date;
    std::optional<std::string> tag;
    std::optional<std::string> text;  // --edit's new text: FILE, or - for standard input
    std::optional<bool> every_logon;  // --every-logon true, --once false
    std::optional<bool> end_delay;    // --delay true, --no-delay false
    bool json = false;
    bool ansi = false;
    bool utf8 = false;
    bool re_view = false;
    bool yes = false;
    bool keep_every_logon = false;
};

// The options' declarations, as one group of --help.
std::span<const platform::OptionGroup> ScriptOptionGroups();

// The request from the options given and the other arguments (there must be none), or a
// one-line reason in error why the command line is not one (exit code 2).
ScriptRequest ParseScriptRequest(const std::vector<platform::GivenOption>& options,
                                 const std::vector<std::string>& operands, std::string& error);
