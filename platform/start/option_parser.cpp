// The long-option grammar and the help text built from the same declarations.
#include "platform/start/option_parser.h"

#include <cctype>

namespace platform {
namespace {

bool NameMatches(std::string_view declared, std::string_view given) {
    if (!declared.ends_with("-X")) return declared == given;
    declared.remove_suffix(1);
    return given.size() == declared.size() + 1 && given.starts_with(declared) &&
           std::isalpha(static_cast<unsigned char>(given.back()));
}

const OptionDeclaration* FindDeclaration(std::span<const OptionGroup> groups,
                                         std::string_view name) {
    for (const OptionGroup& group : groups)
        for (const OptionDeclaration& option : group.options)
            if (NameMatches(option.name, name)) return &option;
    return nullptr;
}

size_t ValueCount(std::string_view values) {
    size_t count = 0;
    bool in_word = false;
    for (const char c : values) {
        if (c != ' ' && !in_word) ++count;
        in_word = c != ' ';
    }
    return count;
}

// One help line or more: the left column, then the help's lines from the help column on (on
// the next line when the left column leaves no room).
void AppendHelpLines(std::string& text, const OptionDeclaration& option, size_t column) {
    std::string left = "  ";
    if (option.synopsis.empty()) {
        left += "--" + std::string(option.name);
        if (!option.values.empty()) left += " " + std::string(option.values);
    } else {
        left += option.synopsis;
    }
    if (left.size() + 1 > column) {
        text += left + "\n";
        left.clear();
    }
    std::string_view help = option.help;
    while (!help.empty()) {
        const size_t end = help.find('\n');
        left.resize(column, ' ');
        text += left + std::string(help.substr(0, end)) + "\n";
        left.clear();
        help = end == std::string_view::npos ? std::string_view() : help.substr(end + 1);
    }
}

}  // namespace

ParsedArguments ParseOptions(std::span<const std::string> arguments,
                             std::span<const OptionGroup> groups) {
    ParsedArguments parsed;
    for (size_t next = 0; next < arguments.size();) {
        const std::string& argument = arguments[next++];
        if (argument == "--") {
            parsed.operands.insert(parsed.operands.end(), arguments.begin() + long(next),
                                   arguments.end());
            break;
        }
        if (argument.rfind("--", 0) != 0) {
            parsed.operands.push_back(argument);
            continue;
        }
        const size_t equals = argument.find('=');
        const std::string name =
            argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        const OptionDeclaration* declaration = FindDeclaration(groups, name);
        if (!declaration) {
            parsed.error = "unknown option --" + name;
            return parsed;
        }
        GivenOption given{declaration, name, {}};
        const size_t count = ValueCount(declaration->values);
        if (equals != std::string::npos) {
            if (count == 0) {
                parsed.error = "option --" + name + " takes no value";
                return parsed;
            }
            given.values.push_back(argument.substr(equals + 1));
        }
        while (given.values.size() < count && next < arguments.size())
            given.values.push_back(arguments[next++]);
        if (given.values.size() < count) {
            parsed.error =
                "option --" + name + " needs " + std::string(declaration->values) + " after it";
            return parsed;
        }
        parsed.options.push_back(std::move(given));
    }
    return parsed;
}

std::string OptionsHelp(std::span<const OptionGroup> groups) {
    std::string text;
    for (const OptionGroup& group : groups) {
        if (!group.heading.empty()) text += std::string(group.heading) + "\n";
        for (const OptionDeclaration& option : group.options)
            if (!option.help.empty()) AppendHelpLines(text, option, group.help_column);
    }
    return text;
}

}  // namespace platform
