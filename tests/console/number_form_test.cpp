/*
 * Tables of inputs and expected texts fix how single-precision numbers are written, in standard
 * form and through patterns, and how text is read back into them. The last test follows one
 * StringWriter through a chain of column moves, each starting where the one before ended.
 */
#include "console/number_form.h"

#include <gtest/gtest.h>

#include "console/text_writer.h"

namespace vantorel {
namespace {

TEST(NumberForm, StandardFormIsTheShortestWithSevenDigits) {
    // A blank stands where a minus sign would, and another follows the number. Eight digits are
    // one too many, so 12345678 is rounded to 1.234568E+07 while 1234567 stays whole.
    const std::pair<float, const char*> cases[] = {
        {0, " 0 "},
        {-0.0f, " 0 "},
        {25, " 25 "},
        {1200, " 1200 "},
        {7.2f, " 7.2 "},
        {0.5f, " .5 "},
        {-0.05f, "-.05 "},
        {1234567, " 1234567 "},
        {12345678, " 1.234568E+07 "},
        {1e7f, " 1E+07 "},
        {0.00001f, " 1E-05 "},
        {0.0001f, " .0001 "},
        {0.001234567f, " 1.234567E-03 "},
        {1 / 0.225f, " 4.444445 "},
        {0.99999995f, " .9999999 "},
        {-3.4e38f, "-3.4E+38 "},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(standard_form(value), text);
}

TEST(NumberForm, PicturesPlaceRoundAndOverflow) {
    // 2.675f lies just below 2.675 and still gives 2.68, so rounding has to go by the decimal
    // digits, not the exact binary value. A result wider than its field is kept whole behind a %:
    // 9.996 rounds to 10.00, five characters for the four of #.##.
    const std::tuple<const char*, float, const char*> cases[] = {
        {"###.##", 2.675f, "  2.68"},
        {"###.##", -0.5f, " -0.50"},
        {"#.##", -0.5f, "-.50"},
        {"#.##", -0.001f, "0.00"},
        {"#.##", 0.005f, "0.01"},
        {"#.##", 9.996f, "%10.00"},
        {"##", 0, " 0"},
        {"##", 0.5f, " 1"},
        {"##", -10, "%-10"},
        {" ######. ", 1234.6f, "   1235. "},
        {" .#####", 0.0123f, " .01230"},
        {" .###", 1.5f, " %1.500"},
        {" ##,###,###", 1234567, "  1,234,567"},
        {" ##,###,###", 999, "        999"},
        {" ###.# %", 33.33f, "  33.3 %"},
        {" Eq. #1   ", 4, " Eq. 41   "},
        {"  #.##^^^^", 7.73e-28f, "  7.73E-28"},
        {"#.##^^^^", -7.73e-28f, "-.77E-27"},
        {"##.##^^^^", 9.996f, " 1.00E+01"},
        {"##.###^^^^", -0.225f, "-2.250E-01"},
        {"##.##^^^^", 0, " 0.00E+00"},
        {".###^^^^", 0.0123f, ".123E-01"},
        {"###^^^^", 1500000, " 15E+05"},
        {"#^^^^", -5, "%-5E+00"},
    };
    for (const auto& [pattern, value, text] : cases) EXPECT_EQ(picture(pattern, value), text);
}

TEST(NumberForm, ReadsOnlyFiniteSinglePrecisionNumbers) {
    EXPECT_EQ(parse_number(" -.05 "), -0.05f);
    EXPECT_EQ(parse_number("+1.5e3"), 1500);
    EXPECT_EQ(parse_number("1E-999"), 0);
    for (const char* text : {"", "3x", "nan", "inf", "-inf", "1E39", "1E999", ".", "--1", "1 2"}) {
        EXPECT_EQ(parse_number(text), std::nullopt) << text;
    }
    EXPECT_EQ(leading_number(" 3x"), 3);
    EXPECT_EQ(leading_number("2.5e"), 2.5f);
    EXPECT_EQ(leading_number("nan"), 0);
    EXPECT_EQ(whole_number_in(leading_number("1E999"), 1, 12), std::nullopt);
    EXPECT_EQ(whole_number_in(2.5f, 1, 12), std::nullopt);
    EXPECT_EQ(whole_number_in(12, 1, 12), 12);
}

TEST(TextWriter, PassedColumnsAndZonesGoToTheNextLine) {
    StringWriter out;
    out.tab(3) << "ab";
    out.tab(5) << 7;
    out.tab(4) << 'c';
    out.zone() << -1.5f;
    // The number leaves the output at column 20, so 51 blanks lead to column 71. No further zone
    // fits on that line, and d starts the next.
    out.tab(71).zone() << "d\n";
    EXPECT_EQ(out.text(), "  ab 7 \r\n   c          -1.5 " + std::string(51, ' ') + "\r\nd\r\n");
}

}  // namespace
}  // namespace vantorel
