// The QWK area reference of the news files: the name field's colour-code stripping and cut, the
// lead blanks of both columns, and the whole section for the fixture's five areas.
#include "common/news_area_reference.h"

#include "news_fixture.h"

#include <gtest/gtest.h>

TEST(AreaNameField, DropsColorCodesAndCutsToTwentyFourCharacters) {
    const struct {
        std::string_view name;
        std::string_view field;
    } cases[] = {
        {"|09General ^3Chat", " General Chat"},
        {"Programming Languages And Tools", " Programming Languages A"},
        {"Exactly twenty-three ch", " Exactly twenty-three ch"},
        // The character after a code is dropped even when it is itself a code: a caret after a
        // caret does not start a new code of its own.
        {"^^X", " "},
        {"^1@2Xy", " Xy"},
        {"|0|12A", " A"},
        {"News^", " News"},
        {"News|0", " News"},
        {"", " "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AreaNameField(c.name), c.field) << c.name;
}

TEST(AreaEntry, LeadBlanksAlignNumbersBelowAndFromTenInBothColumns) {
    const struct {
        uint16_t number;
        AreaColumn column;
        std::string_view asc_start;
    } cases[] = {
        {9, AreaColumn::Left, "   9. "},
        {9, AreaColumn::Right, "  9. "},
        {10, AreaColumn::Left, "  10. "},
        {10, AreaColumn::Right, " 10. "},
    };
    for (const auto& c : cases) {
        NewsText text;
        AppendAreaEntry(text, FixtureArea(c.number, "A", "B"), c.column);
        const std::string ans_start = "\x1B[0;1;36m" + std::string(c.asc_start);
        EXPECT_EQ(text.asc.substr(0, c.asc_start.size()), c.asc_start) << c.number;
        EXPECT_EQ(text.ans.substr(0, ans_start.size()), ans_start) << c.number;
    }
}

TEST(AreaReference, FiveAreasGiveTwoFullLinesAndOneEndedHalfLine) {
    NewsText text;
    const std::vector<QwkAreaRecord> areas = FixtureAreas();
    AppendAreaReference(text, FixtureBbsName, areas);
    EXPECT_EQ(text.asc, ExpectedAscAreaReference());
    EXPECT_EQ(text.ans, ExpectedAnsAreaReference());
}

TEST(AreaReference, NoAreasGiveTheHeaderAlone) {
    NewsText text;
    AppendAreaReference(text, FixtureBbsName, {});
    EXPECT_EQ(text.asc, Cp437("<F7*80><FE> Cedar Hollow BBS <FA> QWK Area Reference <FE><CRLF>"
                              "<F7*80><CRLF>"));
}
