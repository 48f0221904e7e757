// The text helpers: leading numbers, whole-number formats, trimming, number texts, comparisons.
#include "platform/Text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace fw;

namespace {

// A text, and the number Val must read from its start.
struct ValCase {
    const char* text;
    double value;
};

TEST(TextVal, ReadsTheLeadingNumber) {
    const ValCase cases[] = {
        {"12abc", 12}, {"abc", 0},   {"-3.5", -3.5},  {"", 0},          {"   42", 42}, {"\t7 apples", 7},
        {"+5", 5},     {".5", 0.5},  {"-.25", -0.25}, {"5.", 5},        {"1,000", 1},  {"3.14.15", 3.14},
        {"2e3", 2000}, {"2e", 2},    {"2e+x", 2},     {"1.5E-1", 0.15}, {"-", 0},      {".", 0},
        {"- 3", 0},    {"0042", 42}, {"12 34", 12},   {"X", 0},
    };
    for (const ValCase& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.value) << '"' << c.text << '"';
}

struct FormatCase {
    double value;
    const char* mask;
    const char* text;
};

TEST(TextFormat, WholeNumbersRoundHalfAwayFromZeroAndPad) {
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. The mask's zeros set the minimum
    // digit count, so 5 with "00" gives "05" and 123 is not cut. A negative that rounds to zero
    // prints with no sign.
    const FormatCase cases[] = {
        {0, "0", "0"},       {7, "0", "7"},
        {2.5, "0", "3"},     {3.5, "0", "4"},
        {2.4, "0", "2"},     {-2.5, "0", "-3"},
        {-2.4, "0", "-2"},   {-0.4, "0", "0"},
        {-25, "0", "-25"},   {1234567, "0", "1234567"},
        {5, "00", "05"},     {0, "00", "00"},
        {59, "00", "59"},    {60.5, "00", "61"},
        {123, "00", "123"},  {-5, "00", "-05"},
        {9.5, "00", "10"},   {-0.2, "00", "00"},
        {66.666, "0", "67"}, {1e10, "0", "10000000000"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(Format(c.value, c.mask), c.text) << c.value << " with " << c.mask;
}

TEST(TextTrim, DropsWhiteSpaceAtBothEndsOnly) {
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(Trim("\t\r\nText\r"), "Text");
    // Text that is all blanks trims to empty.
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim(""), "");
    EXPECT_EQ(Uppercase("Fire Ground a1"), "FIRE GROUND A1");
}

TEST(TextIsNumeric, WholeTextMustBeANumber) {
    // Blanks around the number are allowed, but the rest must be one whole number. Empty text, a
    // lone sign or point, and two numbers all fail.
    const std::pair<const char*, bool> cases[] = {
        {"1", true},  {"2", true},  {" 12 ", true}, {"-3.5", true}, {"1e3", true},
        {".5", true}, {"", false},  {" ", false},   {"abc", false}, {"12abc", false},
        {"-", false}, {".", false}, {"1 2", false},
    };
    for (const auto& [text, numeric] : cases)
        EXPECT_EQ(IsNumeric(text), numeric) << '"' << text << '"';
}

TEST(TextStr, WholeNumbersHaveNoFraction) {
    // Whole values print with no fraction, and -0.0 prints as "0". One third prints as 0.3333333.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},     {-0.0, "0"},      {3, "3"},
        {-12, "-12"}, {41, "41"},       {1234567890, "1234567890"},
        {2.5, "2.5"}, {-0.75, "-0.75"}, {1.0 / 3, "0.3333333"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Str(value), text) << value;
}

TEST(TextEquals, IgnoresCaseButNotBlanks) {
    EXPECT_TRUE(textEquals("All", "ALL"));
    EXPECT_TRUE(textEquals("all", "aLl"));
    EXPECT_TRUE(textEquals("", ""));
    EXPECT_FALSE(textEquals("All ", "All"));
    EXPECT_FALSE(textEquals(" All", "All"));
    EXPECT_FALSE(textEquals("Al", "All"));
}

TEST(TextChr, CarriageReturnAndOthers) {
    EXPECT_EQ(Chr(13), CR);
    EXPECT_EQ(CR, QString("\r"));
    EXPECT_EQ(Chr(65), "A");
    // 0x20AC gives "€", so Chr is not limited to single-byte codes.
    EXPECT_EQ(Chr(0x20AC), QString::fromUtf8("€"));
}

TEST(TextCInt, DropsTheFraction) {
    // Both functions drop the fraction toward zero: 2.5 gives 2 and -0.5 gives 0. Values beyond
    // int are clamped to its limits, and NaN gives 0.
    const std::pair<double, int> cases[] = {
        {0, 0},
        {66.99, 66},
        {-66.99, -66},
        {2.5, 2},
        {-0.5, 0},
        {100, 100},
        {3e9, std::numeric_limits<int>::max()},
        {-3e9, std::numeric_limits<int>::min()},
        {std::nan(""), 0},
    };
    for (const auto& [value, whole] : cases) {
        EXPECT_EQ(CInt(value), whole) << value;
        EXPECT_EQ(toInt32(value), whole) << value;
    }
}

TEST(TextFloor, RoundsDown) {
    EXPECT_EQ(Floor(2.9), 2);
    EXPECT_EQ(Floor(-2.1), -3);
    // 125/60 is about 2.08, so Floor gives 2.
    EXPECT_EQ(Floor(125.0 / 60), 2);
    EXPECT_EQ(Floor(4), 4);
}

} // namespace
