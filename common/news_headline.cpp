// The headline of the news files' parts. KIVOTA.ASC draws its rules with 0xF7, KIVOTA.ANS with
// 0xF0 in blue.
#include "common/news_headline.h"

#include <string>

namespace {
constexpr size_t RuleLength = 80;
}  // namespace

void AppendHeadline(NewsText& text, std::string_view bbs_name, std::string_view asc_name,
                    std::string_view ans_name, HeadlineEnd first_line_end) {
    using namespace news_ansi;
    using namespace news_cp437;
    const std::string asc_rule(RuleLength, AscRule);
    const std::string ans_rule(RuleLength, AnsRule);

    text.asc += asc_rule;
    text.asc += Square;
    text.asc += ' ';
    text.asc += bbs_name;
    text.asc += ' ';
    text.asc += MiddleDot;
    text.asc += ' ';
    text.asc += asc_name;
    text.asc += ' ';
    text.asc += Square;

    text.ans += Blue;
    text.ans += ans_rule;
    text.ans += BrightBlue;
    text.ans += Square;
    text.ans += ' ';
    text.ans += BrightCyan;
    text.ans += bbs_name;
    text.ans += ' ';
    text.ans += BrightBlue;
    text.ans += MiddleDot;
    text.ans += ' ';
    text.ans += BrightCyan;
    text.ans += ans_name;
    text.ans += ' ';
    text.ans += BrightBlue;
    text.ans += Square;
    if (first_line_end == HeadlineEnd::ResetColor) text.ans += Reset;
    text.EndLines();

    text.asc += asc_rule;
    text.ans += Blue;
    text.ans += ans_rule;
    text.ans += Reset;
    text.EndLines();
}
