// Numbers into and out of fixed columns.
#include "speciation/reports/fields.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "speciation/files/field_reader.h"
#include "speciation/files/input_file.h"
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
    // The lowest powers are subnormal, and the largest value stays within 10 x 1e307 = 1e308,
    // which a double still holds.
    for (int exponent = -320; exponent < 308; ++exponent) {
        const double value = mantissa(engine) * std::pow(10, exponent);
        char expected[400];
        std::snprintf(expected, sizeof expected, "%15.6E", value);
        EXPECT_EQ(std::string_view{scientific(value, 15, 6)}, expected);
        // Below 10 x 1e7 = 1e8 a value needs at most 16 columns: a sign, 8 digits, the point and 6
        // decimals. Far below 1e-5 a negative value would round to zero, which printf writes with
        // a minus sign and fixed without.
        if (exponent < -5 || exponent > 7) continue;
        std::snprintf(expected, sizeof expected, "%16.6f", value);
        EXPECT_EQ(std::string_view{fixed(value, 16, 6)}, expected);
    }
}

TEST(FieldReader, TakesImpliedDecimalsExponentsAndBlanksButNoOtherText) {
    const test::Sandbox sandbox;
    const auto read = [&](const std::string& line) {
        // The file is written anew for each line and read as 8 columns with 2 implied decimals:
        // 2500 is 25, and in the line of nine characters the last 9 is out of reach, which leaves
        // 1.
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
    // A number too large for single precision, such as 1.0E99, is an error like stray text, and so
    // are the words nan and inf.
    for (const char* line : {"%1000.0", "1.2.3", "nan", "-inf", "1.0E99", "+-1."}) {
        EXPECT_THROW(read(line), RunError) << line;
    }
}

// A number written without a point takes its last digits as decimals, as many as its field has:
// 2 for TEMP, pH, Eh, DOC, DO, ITDS and COND ("1200" is 12), 5 for DENS and the values of the
// flagged lines, 4 for the sigmas and the fixed values.
TEST(FieldReader, ARecordWrittenWithoutPointsTakesTheDecimalsOfEachField) {
    const test::Sandbox sandbox;
    // With 5 decimals the density 100000 is 1; with 4 the calcium 800000 is 80. The flagged line
    // holds pairs of species number and value: 87 is strontium at 500000 / 1e5 = 5, 89 barium at
    // 0.01.
    sandbox.write("KELDRIX.DAT",
                  "****\r\nTitle\r\nSecond title\r\nruler\r\n"
                  "    1200      730      -35      150      840        1\r\nruler\r\n"
                  "MG/L     100000     0     0     0\r\nruler\r\n"
                  "       0    32000    51000          500         200          50\r\nruler\r\n"
                  "      800000      120000      230000       40000      350000      480000\r\n"
                  "ruler\r\n"
                  "     2440000           0           0       60000      180000           0\r\n"
                  "ruler\r\n"
                  "           0           0           0        8000       60000\r\n\r\n"
                  "CUN   87       500000  89         1000\r\n\r\n");
    FieldReader reader{InputFile{"KELDRIX.DAT"}};
    const auto record = read_speciation_input_record(reader);
    ASSERT_TRUE(record);
    const SampleConditions& given = record->conditions;
    const struct {
        const char* name;
        float read;
        float expected;
    } fields[] = {
        {"TEMP", given.temp, 12},
        {"pH", given.ph, 7.3f},
        {"Eh", given.ehm, -0.35f},
        {"DOC", given.doc, 1.5f},
        {"DO", given.dox, 8.4f},
        {"DENS", given.dens, 1},
        {"ITDS", static_cast<float>(given.itds), 320},
        {"COND", given.cond, 510},
        {"SIGMADO", given.sigmdo, 0.05f},
        {"SIGMAEH", given.sigmeh, 0.02f},
        {"SIGMAPH", given.sigmph, 0.005f},
    };
    for (const auto& [name, read, expected] : fields) EXPECT_FLOAT_EQ(read, expected) << name;
    EXPECT_EQ(given.coralk, Alkalinity{1});

    const std::pair<Species, double> concentrations[] = {
        {Ca, 80},     {Mg, 12}, {Na, 23}, {K, 4},          {Cl, 35},   {SO4, 48},   {HCO3, 244},
        {FeTotal, 0}, {H2S, 0}, {CO3, 6}, {SiO2Total, 18}, {NH4, 0},   {BTotal, 0}, {PO4, 0},
        {Al, 0},      {F, 0.8}, {NO3, 6}, {Sr, 5},         {Ba, 0.01},
    };
    // Checked first because the loop indexes both lists in step. The 17 fixed values come in
    // order, zeros included, then the flagged ones.
    ASSERT_EQ(record->concentrations.size(), std::size(concentrations));
    for (std::size_t i = 0; i < std::size(concentrations); ++i) {
        const auto [species, value] = concentrations[i];
        EXPECT_EQ(record->concentrations[i].slot, species) << i;
        // Tight enough to show a value that went through single precision, where 0.8 is off by
        // about 1.5e-8 of itself. For a value of 0 the tolerance is 0 too, so the number read has
        // to be exactly 0.
        EXPECT_NEAR(record->concentrations[i].value, value, 1e-12 * value) << species;
    }
}

}  // namespace
}  // namespace vantorel::speciation
