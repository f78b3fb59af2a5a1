// More of QUORINE's screens held whole: keyboard entry in each unit, the question for a changed
// value, and the colours of the monochrome scheme.
#include <string>
#include <vector>

#include "tests/evaluation/quorine.h"
#include "tests/support/screen_table.h"

namespace vantorel::test {
namespace {

using enum Color;

class MoreScreens : public Quorine {
protected:
    static Transcript from_menu(const Inputs& keys) { return run_quorine(keys); }
    static Transcript monochrome(const Inputs& keys) { return run_quorine(keys, "/M"); }
    static Transcript without_graphics(const Inputs& keys) { return run_quorine(keys, "/H"); }
};

TEST_F(MoreScreens, KeyboardEntryInEachUnit) {
    const struct {
        const char* unit;
        const char* title;
        const char* unit_word;
    } units[] = {
        {"2", "Concentrations in ppm", "Units are  ppm"},
        {"3", "Concentrations in meq/L", "Units are  meq/L"},
        {"4", "Concentrations in mmole/L", "Units are  mmole/L"},
    };
    std::vector<ScreenCase> cases;
    for (const auto& each : units) {
        const Inputs designation = {"1", "1", each.unit, "Well"};
        cases.push_back({each.title, designation, {{1, 30, each.title, light_cyan}}});
        cases.push_back(
            {each.unit_word, designation + Inputs(9, enter), {{1, 1, each.unit_word, light_cyan}}});
        cases.push_back({each.unit_word,
                         designation + Inputs(9, enter) + Inputs{"-1"},
                         {{1, 61, each.unit_word, light_cyan}}});
    }
    Inputs review = typed(hard_water());
    review.pop_back();
    cases.push_back(
        {"a changed value",
         review + Inputs{"3"},
         {{15, 1, "Enter number of parameter to be changed or press ENTER to continue 3"},
          {16, 1, "New value = ", yellow}}});
    expect_screens(from_menu, cases);
}

TEST_F(MoreScreens, DegreesCelsiusFromFahrenheit) {
    const Inputs conversions = typed(hard_water()) + Inputs{"5", "3"};
    const std::vector<ScreenCase> cases = {
        {"boiling water",
         conversions + Inputs{"8", "212"},
         {{21, 10, "Convert degrees F to degees C"},
          {22, 10, "Degrees F --> 212"},
          {23, 10, "Temperature =       100  degrees C"},
          {24, 10, "Press ENTER to continue "}}},
    };
    expect_screens(from_menu, cases);
}

// The question for the potential, and the units behind the values that are given as pictures.
TEST_F(MoreScreens, ConcentrationsFromAGivenPe) {
    using enum Constituent;
    using enum Property;
    const Inputs redox = typed(sample({{ph, 7}, {SO4, 96.06}, {Fe, 1}})) + Inputs{"8", "2"};
    const std::vector<ScreenCase> cases = {
        {"pe asked", redox + Inputs{"1"}, {{11, 20, "Enter Pe     --> "}}},
        {"eh asked", redox + Inputs{"2"}, {{11, 20, "Enter Eh     --> "}}},
        {"units",
         redox + Inputs{"1", "4"},
         {{5, 57, "  atmos"},
          {6, 53, "  mg/L"},
          {8, 53, " mole %"},
          {9, 57, " mg/L"},
          {18, 57, " atmos"},
          {19, 53, " mg/L"},
          {21, 53, " %"}}},
    };
    expect_screens(from_menu, cases);
}

// R at the question after the name returns to the question for a name.
TEST_F(MoreScreens, ANameTakenBack) {
    sandbox.write("WELLS.H2O", lines_of({hard_water()}));
    const std::vector<ScreenCase> cases = {
        {"input data file asked again",
         {"10", "7", "2", "1", "wells", "r"},
         {{4, 30, "Input Data File"}, {6, 23, "File name --> "}}},
    };
    expect_screens(from_menu, cases);
}

// An analysis kept in memory is offered again and again until it is taken or the user quits.
TEST_F(MoreScreens, RecallFromMemory) {
    const Inputs recall = kept_in_memory(hard_water()) + Inputs{"1", "3"};
    const std::vector<ScreenCase> cases = {
        {"offer",
         recall + Inputs{"n"},
         {{1, 1, "Well"},
          {2, 1, "Y(es), N(o) or Q(uit) --> n"},
          {3, 1, "Well"},
          {4, 1, "Y(es), N(o) or Q(uit) --> "}}},
        {"quit",
         recall + Inputs{"q"},
         {{4, 22, "║            MENU                      ║", yellow}}},
    };
    expect_screens(from_menu, cases);
}

// The monochrome scheme writes white on black where the colour scheme has its blue, and so does the
// display without graphics.
TEST_F(MoreScreens, TheMonochromeScheme) {
    const Inputs view = typed(hard_water()) + Inputs{"2"};
    const std::vector<ScreenCase> cases = {
        {"input data and calculations",
         view,
         {{1, 26, "Input data and calculations", white, black},
          {14, 5, "BALANCE         =        0.74 %", white, black},
          {24, 1, "Press ENTER to continue ", white, black}}},
        {"constituent table",
         view + Inputs{enter},
         {{3, 15, "Input units", white, black}, {4, 28, "mg/L", white, black}}},
    };
    expect_screens(monochrome, cases);

    // Without graphics the highlight is the text colour itself.
    const std::vector<ScreenCase> plain = {
        {"keyboard entry",
         {"1", "1", "1"},
         {{1, 30, "Concentrations in mg/L", white, black},
          {3, 1, "Enter sample designation", white, black}}},
        {"memory question",
         {"1", "3"},
         {{25, 10, "The are no analyses in memory, press ENTER to continue ", white, black}}},
    };
    expect_screens(without_graphics, plain);
}

}  // namespace
}  // namespace vantorel::test
