#include "doorrt/drop_files/drop_conversions.h"

#include "common/number_text.h"

#include <gtest/gtest.h>

namespace {

TEST(ReadInteger, NumberRule) {
    const struct {
        std::string_view text;
        std::optional<int32_t> value;
    } cases[] = {
        {"0", 0},
        {"57600", 57600},
        {"+45", 45},
        {"-5", -5},
        {"$220", 0x220},
        {"$ff", 255},
        {"-$10", -16},
        {"$FFFFFFFF", -1},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"$", std::nullopt},
        {"$G", std::nullopt},
        {"12a", std::nullopt},
        {" 12", std::nullopt},
        {"12 ", std::nullopt},
        {"1.5", std::nullopt},
        {"$123456789", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadInteger(c.text), c.value) << c.text;
}

TEST(DropNumber, SkipsLeadingSpacesAndToleratesPaddingAndDecimals) {
    const struct {
        std::string_view line;
        int32_t value;
    } cases[] = {
        {"57600", 57600},
        {"   60", 60},
        {"$1F", 31},
        {"-5", -5},
        // Blanks after the number and a decimal part, as BBS software writes them.
        {"60 ", 60},
        {"  60   ", 60},
        {"60.00", 60},
        {"60.", 60},
        {"19200.5 ", 19200},
        // Anything else stray still gives 0.
        {"60abc", 0},
        {"60 x", 0},
        {"6 0", 0},
        {"1.5e3", 0},
        {"60.0.0", 0},
        {".5", 0},
        {"\t60", 0},
        {"60\t", 0},
        {"", 0},
        {"   ", 0},
        {"COM1", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DropNumber(c.line), c.value) << '"' << c.line << '"';
}

TEST(DropNumber, TrimmedNumber) {
    EXPECT_EQ(TrimmedDropNumber(" 5"), 5);
    EXPECT_EQ(TrimmedDropNumber("5   "), 5);
    EXPECT_EQ(TrimmedDropNumber("  100  "), 100);
    EXPECT_EQ(TrimmedDropNumber("1 0"), 0);
    EXPECT_EQ(TrimmedDropNumber(""), 0);
}

// Positions count from 1. Text that is too short, or has no digit there, gives the same 0 as COM0.
TEST(DigitAt, FourthCharacterOfAPortName) {
    EXPECT_EQ(DigitAt("COM1", 4), 1);
    EXPECT_EQ(DigitAt("COM2:", 4), 2);
    EXPECT_EQ(DigitAt("COM0", 4), 0);
    EXPECT_EQ(DigitAt("COMX", 4), 0);
    EXPECT_EQ(DigitAt("COM", 4), 0);
    EXPECT_EQ(DigitAt("", 4), 0);
}

TEST(SplitName, SplitAKeepsInnerSpacesSplitBJoinsThem) {
    const struct {
        std::string_view line;
        SplitName a, b, b_upper;
    } cases[] = {
        {"mary ann smith", {"mary", "ann smith"}, {"mary", "annsmith"}, {"MARY", "ANNSMITH"}},
        {"JOHN Q PUBLIC", {"JOHN", "Q PUBLIC"}, {"JOHN", "QPUBLIC"}, {"JOHN", "QPUBLIC"}},
        {"Cher", {"Cher", ""}, {"Cher", ""}, {"CHER", ""}},
        {"", {"", ""}, {"", ""}, {"", ""}},
        {" lead", {"", "lead"}, {"", "lead"}, {"", "LEAD"}},
        {"two  spaces ", {"two", " spaces "}, {"two", "spaces"}, {"TWO", "SPACES"}},
        {"\x82mile z\xE9ro",
         {"\x82mile", "z\xE9ro"},
         {"\x82mile", "z\xE9ro"},
         {"\x82MILE", "Z\xE9RO"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitA(c.line), c.a) << c.line;
        EXPECT_EQ(SplitB(c.line, false), c.b) << c.line;
        EXPECT_EQ(SplitB(c.line, true), c.b_upper) << c.line;
    }
}

}  // namespace
