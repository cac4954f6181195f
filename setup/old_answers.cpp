#include "setup/old_answers.h"

#include "setup/com_port_answer.h"
#include "setup/config_merge.h"
#include "setup/setup_choices.h"

namespace {

std::optional<std::string_view> OfferedBbsType(std::string_view value) {
    const std::string keyword = ConfigKeyword(value);
    for (const BbsTypeChoice& type : BbsTypeChoices())
        if (type.keyword == keyword) return type.keyword;
    return std::nullopt;
}

}  // namespace

OldAnswers OldAnswersOf(const std::vector<std::string>& old_lines) {
    OldAnswers answers;
    for (const std::string& line : old_lines) {
        const std::string keyword = ConfigKeyword(line);
        const std::string value = ConfigRest(line);
        if (keyword == "SYSOPFIRST") answers.first_name = value;
        if (keyword == "SYSOPLAST") answers.last_name = value;
        if (keyword == "BBSNAME") answers.bbs_name = value;
        if (keyword == "BBSTYPE") answers.bbs_type = OfferedBbsType(value);
        if (keyword == "COMPORT") answers.com_port = ComPortNumber(value);
        if (keyword == "INTERNAL") answers.internal = true;
        if (keyword == "MONO" || keyword == "COLOR") answers.mono = keyword == "MONO";
    }
    return answers;
}
