/*
 * Writes reports on sample waters into strings and compares them with expected text, from single
 * lines up to the whole record of checks. The helper written converts the units, runs the report
 * writer it is given and evens out the line ends, so the tests can quote the layout as it looks.
 * Several tests set the hard copy beside the printout record, which share their figures but differ
 * in page breaks, sections and the treatment of a missing value.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "console/text.h"
#include "evaluation/reports/checks_record.h"
#include "evaluation/reports/hard_copy.h"
#include "evaluation/reports/redox_report.h"
#include "tests/evaluation/samples.h"

namespace vantorel::test {
namespace {

using namespace evaluation;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

/// With plain line ends, and without blanks before them.
std::string written(void (*write)(TextWriter&, const Analysis&), const SampleRecord& record) {
    // The reports end lines with a carriage return and a line feed. Splitting at the former leaves
    // the line feed at the head of the next piece, where trimming the right end does not reach it.
    StringWriter out;
    write(out, convert_entry_units(record));
    std::string text;
    for (const std::string_view line : split(out.text(), '\r')) text += trimmed_right(line);
    return text;
}

// The leading line end lets the expected text begin on a line of its own, so its columns can be
// read as printed.
TEST(ChecksRecord, SetsTwelveChecksBesideTheirLimits) {
    EXPECT_EQ('\n' + written(write_checks_record, hard_water()), R"(
                                     Well
    Reliability check                       Attention value     Analysis value
    (C-A)/(C+A) %                           > 5%                   0.7 %
    Hardness - (Entered - Calc)/Entered     > 5%                  -1 %
    (Entered TDS -TDSC)/Entered TDS         > 5%                 -31 %
    (Entered TDS -TDS180)/Entered TDS180    > 5%                   4 %
    Entered TDS / Conductivity              < 0.5 and > 0.75       0.61
    TDS calc / Conductivity                 < 0.5 and > 0.75       0.80
    Conductivity/sum MEQ cations            < 90 and > 110        95
    Carbonate                                  0.3  - calc         0.0
    K/(K+Na)                                > 0.2                  0.05
    Mg/(Mg+Ca)                              > 0.4                  0.29
    Ca/(Ca+SO4)                             < 0.5                  0.76
    Na/(Na+Cl)                              < 0.5                  0.57

)");
    const std::string bare = written(write_checks_record, sample({{Constituent::Na, 1}}));
    // A value that cannot be worked out prints as three asterisks. With Na alone, ten of the
    // twelve checks have none.
    EXPECT_EQ(std::ranges::count(bare, '*'), 10 * 3);

    // A TDS without a conductivity has nothing to be divided by.
    SampleRecord without_conductivity = sample({{Constituent::Na, 1}});
    without_conductivity.properties[Property::tds] = 100;
    const std::string checks = written(write_checks_record, without_conductivity);
    EXPECT_THAT(checks, ::testing::ContainsRegex(
                            "\n    Entered TDS / Conductivity +< 0.5 and > 0.75 +\\*\\*\\*\n"));
    EXPECT_EQ(std::ranges::count(checks, '*'), 8 * 3) << "the two TDS differences are shown";
}

TEST(HardCopy, TakesTwoPagesWhereThePrintoutRecordRunsOn) {
    const std::string paper = written(print_hard_copy, hard_water());
    const std::string record = written(write_printout_record, hard_water());
    // Figures common to both reports. For calcium, 80.0 mg/L over 40.08 is 1.996 mmol/L, and two
    // charges make that 3.992 meq/L.
    for (const std::string& report : {paper, record}) {
        EXPECT_THAT(report,
                    HasSubstr("\nUnits =  mg/L                          rock  =      0.0\n"));
        EXPECT_THAT(report, HasSubstr("\nCa++         80.0     1.9960    3.9920   55.2\n"));
        EXPECT_THAT(report, HasSubstr("\n         CO2 GAS" + repeated(" ", 36) + "-0.029\n"));
    }
    // The form feed comes directly before the heading of the second page.
    EXPECT_THAT(paper, HasSubstr('\f' + repeated(" ", 24) + "Sample Well\n"));
    // The mass balance stands one blank line below the source rocks on paper, two in the record.
    const std::string mass_balance = repeated(" ", 28) + "Mass Balance Calculation\n";
    // Two line ends but not three mean exactly one blank line.
    EXPECT_THAT(paper,
                AllOf(HasSubstr("\n\n" + mass_balance), Not(HasSubstr("\n\n\n" + mass_balance))));
    EXPECT_THAT(record, HasSubstr("\n\n\n" + mass_balance + repeated(" ", 19) + "Well\n\n"));
    EXPECT_THAT(paper, HasSubstr("(Na+K-Cl)/(Na+K-Cl+Ca)= 0.19   Plagioclase weathering unlikely"));
    EXPECT_THAT(paper,
                AllOf(HasSubstr("Element ratios"), Not(HasSubstr("Reliability")), EndsWith("\f")));
    // The record has the reliability checks where paper has the element ratios. It contains no
    // form feed and closes with a row of asterisks and blank lines instead.
    EXPECT_THAT(record,
                AllOf(HasSubstr("Reliability"), Not(HasSubstr("Element ratios")),
                      Not(HasSubstr("\f")), EndsWith(repeated("*", 40) + repeated("\n", 11))));
}

// 0.2 of 0.5 mmol/L: a ratio of a dilute water is shown as well.
TEST(HardCopy, ShowsTheCalciumRatioOfADiluteWater) {
    using enum Constituent;
    EXPECT_THAT(written(print_hard_copy, sample({{Ca, 0.2}, {SO4, 0.3}}, UnitCode::mmol_l)),
                HasSubstr("\nCa/(Ca + SO4) =    40.0 %"));
}

TEST(HardCopy, ShowsAMissingLangelierIndexAsZeroOnPaperOnly) {
    EXPECT_THAT(written(print_hard_copy, {}), HasSubstr("LANGELIER INDEX =       0.00"));
    // Trimming in written leaves the line end right behind the sign, which shows that no figure
    // was printed.
    EXPECT_THAT(written(write_printout_record, {}), HasSubstr("LANGELIER INDEX =\n"));
}

TEST(RedoxReport, LinesUpTheDecimalPoints) {
    // Six characters with the point in the fifth. A whole number has blanks in place of point and
    // decimal, and a value below one drops its leading zero, as -0.2 does.
    const std::pair<float, std::string_view> cases[] = {
        {13.6f, "  13.6"}, {10, "  10  "}, {-0.2f, "   -.2"}, {-3, "  -3  "}, {-12.5f, " -12.5"}};
    for (const auto& [pe, text] : cases) EXPECT_EQ(pe_text({.pe = pe}), text);
}

}  // namespace
}  // namespace vantorel::test
