// KLDXINPT and KELDRIX together: units, exponents and warnings survive the hand-over.
#include <gmock/gmock.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/sample_file.h"
#include "tests/support/process.h"
#include "tests/support/sandbox.h"

namespace vantorel::test {
namespace {

/// A brackish water, dense enough for a litre and a kilogram to differ by more than 1 %.
constexpr float density = 1.02f;
// Charges are magnitudes, which is enough for equivalents and for the squares in the ionic
// strength. The water is balanced: 25 + 63 + 404 + 8 = 500 meq/l of cations against 452.5 + 45 +
// 2.5 = 500 of anions.
constexpr struct Ion {
    Constituent constituent;
    double mmol_l, formula_weight, charge;
} water[] = {
    // In the order in which KLDXINPT asks for them.
    {Constituent::Ca, 12.5, 40.078, 2},  {Constituent::Mg, 31.5, 24.305, 2},
    {Constituent::Na, 404, 22.990, 1},   {Constituent::K, 8, 39.098, 1},
    {Constituent::Cl, 452.5, 35.453, 1}, {Constituent::SO4, 22.5, 96.06, 2},
    {Constituent::HCO3, 2.5, 61.017, 1},
};

// Calcium, at 12.5 mmol/l, gives 500.975 mg/l, 25 meq/l and about 491.2 ppm, which counts by the
// kilogram of solution and so divides by the density. A unit without a case comes back as mmol/l.
double amount_in(UnitCode unit, const Ion& ion) {
    switch (unit) {
        case UnitCode::mg_l: return ion.mmol_l * ion.formula_weight;
        case UnitCode::ppm: return ion.mmol_l * ion.formula_weight / density;
        case UnitCode::meq_l: return ion.mmol_l * ion.charge;
        default: return ion.mmol_l;
    }
}

// Moles per kilogram of water alone: a litre weighs 1020 g, of which the ions take about 29.2 g,
// leaving 990.8 g. Calcium is then 12.5 / 990.8, about 0.0126; mmol per gram is the same as mol
// per kilogram.
double molality(const Ion& ion) {
    double grams_of_water = 1000 * density;
    for (const Ion& solute : water) grams_of_water -= amount_in(UnitCode::mg_l, solute) / 1000;
    return ion.mmol_l / grams_of_water;
}

std::string sample_file_in_four_units() {
    StringWriter file;
    for (const auto unit : {UnitCode::mg_l, UnitCode::ppm, UnitCode::meq_l, UnitCode::mmol_l}) {
        SampleRecord record{.designation = "Lagoon"};
        record.properties[Property::density] = density;
        record.properties[Property::units] = static_cast<float>(unit);
        for (const Ion& ion : water) {
            record.concentrations[ion.constituent] = static_cast<float>(amount_in(unit, ion));
        }
        write_sample_record(file, record);
    }
    return file.text();
}

// The fifth unit is typed, not read from the file. Each line answers one question, so the runs of
// empty lines must keep their length for the ions and the density to meet their own questions.
std::string keys_for_molality() {
    std::string keys = "2\nLagoon\n4\n" + std::string(7, '\n');
    for (const Ion& ion : water) keys += free_form(static_cast<float>(molality(ion))) + '\n';
    return keys + std::string(10, '\n') + "S\n1\n" + free_form(density) + "\n\nN\n";
}

std::vector<double> figures_behind(std::string_view label, const std::string& pages) {
    std::vector<double> figures;
    // Each figure is read from right behind its label, past any blanks; a label with no number
    // behind it counts as 0.
    for (auto at = pages.find(label); at != std::string::npos; at = pages.find(label, at + 1)) {
        figures.push_back(std::atof(&pages[at + label.size()]));
    }
    return figures;
}

TEST(SpeciationUnits, TheSameWaterInFiveUnitsHasTheSameIonicStrength) {
    const Sandbox sandbox;
    sandbox.write("LAGOON.H2O", sample_file_in_four_units());
    const Finished run =
        run_process({"kldxinpt"}, "\n3\nN\nLAGOON\n" + keys_for_molality() + "4\n");
    ASSERT_EQ(run.exit_status, 0) << run.output;
    const std::string pages = sandbox.read("LAGOON.KLD") + sandbox.read("KELDRIX.PRN");

    // Half the sum of molality times charge squared: 566.5 mmol/l over 990.8 g of water, about
    // 0.572.
    double by_hand = 0;
    for (const Ion& ion : water) by_hand += molality(ion) * ion.charge * ion.charge / 2;
    const auto total = figures_behind("(T.I.S.) from input data =", pages);
    const auto effective = figures_behind("(E.I.S.) from speciation =", pages);
    // The counts come first because `Each` would pass on an empty list and `effective[0]` needs an
    // element.
    ASSERT_EQ(total.size(), 5U);
    ASSERT_EQ(effective.size(), 5U);
    EXPECT_THAT(total, testing::Each(testing::DoubleNear(by_hand, by_hand / 1000)));
    // The effective strength depends on the speciation, so the five are held against each other,
    // not against a figure worked out by hand.
    EXPECT_THAT(effective, testing::Each(testing::DoubleNear(effective[0], effective[0] / 1000)));
}

TEST(SpeciationUnits, AValueThatNeedsAnExponentReachesTheEngine) {
    const Sandbox sandbox;
    SampleRecord record{.designation = "Rain"};
    record.properties[Property::conductivity] = 1.235e7f;
    record.concentrations[Constituent::Na] = 2.3f;
    record.concentrations[Constituent::Cl] = 3.5f;
    record.concentrations[Constituent::Li] = 1.735e-9f;
    StringWriter file;
    write_sample_record(file, record);
    sandbox.write("RAIN.H2O", file.text());

    ASSERT_EQ(run_process({"kldxinpt"}, "\n3\nN\nRAIN\n4\n").exit_status, 0);
    const std::string pages = sandbox.read("RAIN.KLD");
    EXPECT_THAT(figures_behind("COND      =", pages), testing::ElementsAre(1.235e7));
    // 1.735E-9 mg/l over lithium's 6.94 g/mol is 2.5E-10 mmol/l, or 2.5E-13 mol in nearly a
    // kilogram of water.
    EXPECT_THAT(pages, testing::ContainsRegex("\n 80  [^\n]* 2\\.500E-13"));  // lithium, molal
}

TEST(SpeciationWarnings, ASampleThatDoesNotConvergeIsShownUntilEnterAndThenStored) {
    const Sandbox sandbox;
    // Sulfate entered only as HSO4- can never match a total of 0.
    sandbox.write("KELDRIX.DAT", "****\nAcid\n\n\n  25.000    7.000    9.900\n\nMG/L\n" +
                                     std::string(9, '\n') + "CUN   62     10.00000\n\n");
    // Option 1 runs the file as it stands, the empty line answers the warning's prompt, and 4
    // leaves.
    const Finished run = run_process({"kldxinpt"}, "\n1\n\n4\n");
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_THAT(run.output, testing::ContainsRegex("did not converge[^\n]*\nPress ENTER"));
    EXPECT_THAT(sandbox.read("KELDRIX.PRN"), testing::HasSubstr("FOR CHECKING ONLY"));
}

}  // namespace
}  // namespace vantorel::test
