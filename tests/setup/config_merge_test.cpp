// The answers merged into an old configuration file's lines, and the COM port answers taken.
#include "setup/com_port_answer.h"
#include "setup/config_merge.h"

#include <gtest/gtest.h>

namespace {

const std::vector<ConfigSetting> Settings = {
    {{"SYSOPFIRST"}, "SYSOPFIRST Mary"},
    {{"COMPORT"}, "COMPORT 2"},
    {{"MONO", "COLOR"}, std::nullopt},
    {{"STATFORE"}, "STATFORE 0", true},
};

TEST(ConfigMerge, ReplacesOnlyTheAnsweredKeywordsInPlace) {
    const struct {
        std::vector<std::string> old_lines;
        std::vector<std::string> merged;
    } cases[] = {
        // No old file: the settings in their own order.
        {{}, {"SYSOPFIRST Mary", "COMPORT 2", "STATFORE 0"}},
        // Later lines of an answered keyword go; the first one, in any case, is replaced.
        {{"comport 1", "QUIET", "COMPORT 4", "sysopfirst Old"},
         {"COMPORT 2", "STATFORE 0", "QUIET", "SYSOPFIRST Mary"}},
        // The colour answer writes nothing, so its lines go, COLOR as well as MONO.
        {{"MONO", "LOGFILE x", "COLOR"},
         {"LOGFILE x", "SYSOPFIRST Mary", "COMPORT 2", "STATFORE 0"}},
        // Kept settings stay as the sysop set them, every line of them.
        {{"STATFORE 3", "STATFORE 4", "SYSOPFIRST a"},
         {"STATFORE 3", "STATFORE 4", "SYSOPFIRST Mary", "COMPORT 2"}},
        // Comments, blank lines and a keyword only as a comment's word are not settings.
        {{"; COMPORT 9", " ;COMPORT 9", "   ", "", "FORCECOM 3"},
         {"; COMPORT 9", " ;COMPORT 9", "   ", "", "FORCECOM 3", "SYSOPFIRST Mary", "COMPORT 2",
          "STATFORE 0"}},
        // A missing setting goes after the nearest setting before it in their order that the file
        // holds, else before the nearest one after it, else at the end.
        {{"X", "STATFORE 1", "Y"}, {"X", "SYSOPFIRST Mary", "COMPORT 2", "STATFORE 1", "Y"}},
        {{"COMPORT 1", "X"}, {"SYSOPFIRST Mary", "COMPORT 2", "STATFORE 0", "X"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MergeConfigLines(c.old_lines, Settings), c.merged)
            << ::testing::PrintToString(c.old_lines);
}

TEST(ComPortAnswer, TakesComOneToFourOrAPortNumber) {
    const struct {
        std::string_view answer;
        std::optional<std::string> written;
    } cases[] = {
        {"COM1", "1"},
        {"com4", "4"},
        {" Com2 ", "2"},
        {"0", "0"},
        {"3", "3"},
        {"007", "7"},
        {"255", "255"},
        {"COM5", std::nullopt},
        {"COM0", std::nullopt},
        {"COM", std::nullopt},
        {"COM12", std::nullopt},
        {"256", std::nullopt},
        {"1000", std::nullopt},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"1 2", std::nullopt},
        {"x", std::nullopt},
        {"/dev/ttyS0", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComPortNumber(c.answer), c.written) << c.answer;
}

}  // namespace
