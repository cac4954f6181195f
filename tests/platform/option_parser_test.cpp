#include "platform/start/option_parser.h"

#include <gtest/gtest.h>

namespace {

using platform::OptionDeclaration;
using platform::OptionGroup;
using platform::ParsedArguments;
using platform::ParseOptions;
using Arguments = std::vector<std::string>;

constexpr OptionDeclaration Declarations[] = {
    {"list", "", "--list [--json]", "the bulletins"},
    {"json", ""},
    {"title", "TEXT"},
    {"retag", "N TAG", {}, "a new tag;\ncallers read it again"},
    {"drive-X", "DIR", "--drive-X=DIR", "drive X:"},
    {"a-very-long-option-name", "VALUE", {}, "long"},
};
constexpr OptionGroup Groups[] = {{"Options:", 20, Declarations}};

// Each option given as "name=value, value" for a compact comparison.
Arguments Given(const ParsedArguments& parsed) {
    Arguments given;
    for (const auto& option : parsed.options) {
        std::string text = option.name;
        for (size_t i = 0; i < option.values.size(); ++i)
            text += (i == 0 ? "=" : ", ") + option.values[i];
        given.push_back(text);
    }
    return given;
}

TEST(ParseOptions, TakesEveryFormOfValueAndLeavesTheRestAsOperands) {
    const struct {
        Arguments arguments;
        Arguments options;
        Arguments operands;
    } cases[] = {
        {{"--title=News"}, {"title=News"}, {}},
        {{"--title", "News"}, {"title=News"}, {}},
        {{"--title=a=b"}, {"title=a=b"}, {}},
        {{"--title="}, {"title="}, {}},
        // A value is whatever follows, even when it looks like an option.
        {{"--title", "--version notes"}, {"title=--version notes"}, {}},
        {{"--retag", "0", "-1"}, {"retag=0, -1"}, {}},
        {{"--retag=3", "7", "--json"}, {"retag=3, 7", "json"}, {}},
        {{"--drive-d=/srv", "--drive-C", "/mnt"}, {"drive-d=/srv", "drive-C=/mnt"}, {}},
        // DOS switches, a lone "-" and everything after "--" are operands, in order.
        {{"/PC:\\BBS", "--list", "/N2", "-", "-?"}, {"list"}, {"/PC:\\BBS", "/N2", "-", "-?"}},
        {{"--list", "--", "--title", "x", "--"}, {"list"}, {"--title", "x", "--"}},
    };
    for (const auto& c : cases) {
        const ParsedArguments parsed = ParseOptions(c.arguments, Groups);
        EXPECT_EQ(parsed.error, "") << testing::PrintToString(c.arguments);
        EXPECT_EQ(Given(parsed), c.options) << testing::PrintToString(c.arguments);
        EXPECT_EQ(parsed.operands, c.operands) << testing::PrintToString(c.arguments);
    }
}

TEST(ParseOptions, RefusesWhatIsNotDeclaredOrMissesItsValues) {
    const struct {
        Arguments arguments;
        std::string error;
    } cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"/N2", "--bogus=1"}, "unknown option --bogus"},
        {{"--drive-cd=/x"}, "unknown option --drive-cd"},
        {{"--drive-1=/x"}, "unknown option --drive-1"},
        {{"--List"}, "unknown option --List"},
        {{"--json=yes"}, "option --json takes no value"},
        {{"--title"}, "option --title needs TEXT after it"},
        {{"--retag", "3"}, "option --retag needs N TAG after it"},
        {{"--retag=3"}, "option --retag needs N TAG after it"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseOptions(c.arguments, Groups).error, c.error)
            << testing::PrintToString(c.arguments);
}

TEST(OptionsHelp, OneLinePerOptionWithHelpInTwoColumns) {
    EXPECT_EQ(platform::OptionsHelp(Groups),
              "Options:\n"
              "  --list [--json]   the bulletins\n"
              "  --retag N TAG     a new tag;\n"
              "                    callers read it again\n"
              "  --drive-X=DIR     drive X:\n"
              "  --a-very-long-option-name VALUE\n"
              "                    long\n");
}

}  // namespace
