// Numbers into and out of fixed columns.
#include "speciation/reports/fields.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "speciation/files/field_reader.h"
#include "tests/support/sandbox.h"

namespace vantorel::speciation {
namespace {

TEST(Fields, RoundOverflowAndShowNoNegativeZero) {
    const std::pair<Field, std::string_view> cases[] = {
        {whole(-12, 4), " -12"},
        {whole(5, 3, 2), " 05"},
        {whole(-2, 1), "*"},
        {fixed(-0.125, 6, 2), " -0.13"},
        {fixed(-0.0004, 7, 3), "  0.000"},
        {fixed(999.9994, 7, 3), "999.999"},
        {fixed(999.9996, 7, 3), "*******"},
        {fixed(1e300, 5, 1), "*****"},
        {fixed(std::nan(""), 5, 1), "*****"},
        {scientific(0, 14, 6), "  0.000000E+00"},
        {scientific(9.9996e-5, 11, 3), "  1.000E-04"},
        {scientific(-1.5e-120, 11, 2), " -1.50E-120"},
        {scientific(HUGE_VAL, 9, 2), "*********"},
    };
    for (const auto& [field, expected] : cases) EXPECT_EQ(std::string_view{field}, expected);
}

TEST(Fields, AgreeWithPrintfAtEveryMagnitude) {
    std::mt19937 engine{1};
    std::uniform_real_distribution<double> mantissa{-10, 10};
    for (int exponent = -320; exponent < 308; ++exponent) {
        const double value = mantissa(engine) * std::pow(10, exponent);
        char expected[400];
        std::snprintf(expected, sizeof expected, "%15.6E", value);
        EXPECT_EQ(std::string_view{scientific(value, 15, 6)}, expected);
        if (exponent < -5 || exponent > 7) continue;
        std::snprintf(expected, sizeof expected, "%16.6f", value);
        EXPECT_EQ(std::string_view{fixed(value, 16, 6)}, expected);
    }
}

TEST(FieldReader, TakesImpliedDecimalsExponentsAndBlanksButNoOtherText) {
    const test::Sandbox sandbox;
    const auto read = [&](const std::string& line) {
        sandbox.write("F", line + "\r\n");
        FieldReader reader{InputFile{"F"}};
        reader.next_line("a line");
        return reader.single(8, 2, "a number");
    };
    const std::pair<std::string, float> numbers[] = {
        {"  -1.5", -1.5f},   {"    2500", 25}, {"+2 5.", 25},
        {"1.5d-3", 1.5e-3f}, {"      1.9", 1}, {"", 0},
    };
    for (const auto& [line, value] : numbers) EXPECT_FLOAT_EQ(read(line), value) << line;
    for (const char* line : {"%1000.0", "1.2.3", "nan", "-inf", "1.0E99", "+-1."}) {
        EXPECT_THROW(read(line), RunError) << line;
    }
}

}  // namespace
}  // namespace vantorel::speciation
