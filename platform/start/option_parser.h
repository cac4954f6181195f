// The one grammar of long options for every program. A program declares its options (name, the
// values that follow, the help lines); the parser takes "--name", "--name VALUE",
// "--name=VALUE" and "--" (every argument after it is an operand) and leaves every other
// argument, in order, as an operand: a door command line such as "/PC:\BBS /N2" or a lone "-"
// passes through untouched. A value is taken as it is, even when it begins with "-" or "--", so
// a title of "--version notes" or a tag of "-1" reaches the program, which judges it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct OptionDeclaration {
    // Without "--". A name ending in "-X" stands for that prefix and any one letter ("drive-X").
    std::string_view name;
    // The values that follow, one word each, as the help names them ("N TAG"); empty for a switch.
    std::string_view values;
    // The help's left column when it is not "--name VALUES".
    std::string_view synopsis = {};
    // The help's right column, one or more lines; empty: the option has no line of its own (it
    // is named in another option's synopsis).
    std::string_view help = {};
};

struct OptionGroup {
    std::string_view heading;  // one or more lines above the group's options; may be empty
    size_t help_column;        // where the help's right column starts
    std::span<const OptionDeclaration> options;
};

struct GivenOption {
    const OptionDeclaration* declaration;
    std::string name;                 // as given, without "--" ("drive-d" for "drive-X")
    std::vector<std::string> values;  // as many as the declaration names
};

struct ParsedArguments {
    std::vector<GivenOption> options;   // in the order given
    std::vector<std::string> operands;  // every other argument, in order
    std::string error;                  // why the arguments are refused; empty when fine
};

ParsedArguments ParseOptions(std::span<const std::string> arguments,
                             std::span<const OptionGroup> groups);

// The groups' help: each heading, then one line (or more) per option that has help text.
std::string OptionsHelp(std::span<const OptionGroup> groups);

}  // namespace platform
