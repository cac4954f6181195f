// MORVEK's long options, the commands that scripts give it: one command (--list, --add FILE, …)
// with its values, and the options that go with that command. Values follow their option as
// separate arguments and are taken as they are, so a title or a tag of "-1" reaches the
// command, which judges it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class ScriptCommand { List, Add, Show, Delete, Undelete, Retag, Purge, Callers, ResetCaller, News, Html };

struct ScriptRequest {
    ScriptCommand command = ScriptCommand::List;
    std::vector<std::string> values;  // the command's own: FILE, N, N TAG, NAME
    std::optional<std::string> title;
    std::optional<std::string> date;
    std::optional<std::string> tag;
    bool json = false;
    bool every_logon = false;
    bool delay = false;
    bool ansi = false;
    bool utf8 = false;
    bool re_view = false;
    bool yes = false;
};

// Every long option name (without "--"), for the program start.
std::span<const std::string_view> ScriptOptionNames();

// The request, or a one-line reason in error why the command line is not one (exit code 2).
ScriptRequest ParseScriptRequest(const std::vector<std::string>& arguments, std::string& error);
