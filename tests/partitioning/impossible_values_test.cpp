/*
 * Checks that a value no aquifer, chemical or ecosystem can have is refused at its own prompt and
 * asked for again. One table drives it all: each case holds the keys that lead to a prompt, an
 * impossible answer followed by a good one, an accessor and the result expected. The loop resets
 * the store, plays the keys and reads the store back, so both the refusal on the screen and the
 * value finally kept count.
 */
#include "tests/partitioning/brantix.h"

namespace vantorel::partitioning {
namespace {

using ImpossibleValues = Brantix;

// The accessors share one signature, so that a case can name the field it checks as a plain
// function pointer.
float organic_carbon(const GlobalStore& store) {
    return store.aquifer_solids.organic_carbon_percent;
}
float porosity(const GlobalStore& store) {
    return store.aquifer_solids.porosity;
}
float bulk_density(const GlobalStore& store) {
    return store.aquifer_solids.bulk_density;
}
float henry_constant(const GlobalStore& store) {
    return store.current_chemical.henry_constant;
}
float half_life(const GlobalStore& store) {
    return store.current_chemical.half_life_days;
}
float area(const GlobalStore& store) {
    return store.ecosystem_parameters.area_m2;
}
float water_depth(const GlobalStore& store) {
    return store.ecosystem_parameters.water_depth_m;
}
float sediment_thickness(const GlobalStore& store) {
    return store.ecosystem_parameters.sediment_thickness_cm;
}
float percent_under_water(const GlobalStore& store) {
    return store.ecosystem_parameters.percent_under_water;
}
float sediment_carbon(const GlobalStore& store) {
    return store.ecosystem_parameters.sediment_carbon_percent;
}
float soil_carbon(const GlobalStore& store) {
    return store.ecosystem_parameters.soil_carbon_percent;
}
float load(const GlobalStore& store) {
    return store.ecosystem_parameters.ecosystem_load;
}
float mass_rate(const GlobalStore& store) {
    return store.transport_model.source_table.sources[0].mass_rate;
}

TEST_F(ImpossibleValues, AreRefusedWhereTheyAreTypedAndAskedAgain) {
    const Inputs retardation = to_retardation_menu + Inputs{"2", "2"};
    const Inputs ecosystem{"5", "1"};
    // Zeros answer the prompts that a case does not care about. The area case gives one value and
    // these nine, the sediment carbon case six zeros, its value and three more: ten accepted
    // answers either way.
    const Inputs zeros(9, "0");
    const Inputs one_source{"4", "2", "1", "1", "0"};
    // Some expected values are worked out and not typed: a porosity of .3 with 0 for the density
    // gives 2.65 * (1 - .3) = 1.855, a density of 1.59 with 0 for the porosity gives 1 - 1.59 /
    // 2.65 = .4, and a load typed as 50 is kept as 5e10.
    const struct {
        const char* what;
        Inputs keys;
        float (*value)(const GlobalStore&);
        float expected;
    } cases[] = {
        {"porosity", retardation + Inputs{"-0.3", enter, ".3", "0", "1"}, porosity, 0.3F},
        {"porosity above 1", retardation + Inputs{"1.5", enter, ".3", "0", "1"}, porosity, 0.3F},
        {"bulk density", retardation + Inputs{".3", "-1", enter, "0", "1"}, bulk_density, 1.855F},
        {"bulk density without pores", retardation + Inputs{"0", "2.65", enter, "0", "1.59", "1"},
         porosity, 0.4F},
        {"% organic carbon", retardation + Inputs{".3", "0", "-1", enter, "1"}, organic_carbon, 1},
        {"new % organic carbon", retardation + Inputs{".3", "0", "1", "4", "-1", enter, "2", "5"},
         organic_carbon, 2},
        {"% organic carbon above 100", retardation + Inputs{".3", "0", "150", enter, "1"},
         organic_carbon, 1},
        {"new % organic carbon above 100",
         retardation + Inputs{".3", "0", "1", "4", "100.5", enter, "100", "5"}, organic_carbon,
         100},
        {"new porosity", retardation + Inputs{".3", "0", "1", "2", "2", enter, ".5", "5"}, porosity,
         0.5F},
        {"KH", to_retardation_menu + Inputs{"1", "4", "-1", enter, "0.2", "7"}, henry_constant,
         0.2F},
        {"half-life", to_retardation_menu + Inputs{"1", "5", "-10", enter, "10", "7"}, half_life,
         10},
        {"area", ecosystem + Inputs{"-5", enter, "2e6"} + zeros, area, 2e6F},
        {"water depth", ecosystem + Inputs{"0", "0", "0", "-10", enter, "5"} + zeros, water_depth,
         5},
        {"edited sediment thickness",
         {"5", "2", "y", "5", "-1", enter, "n"},
         sediment_thickness,
         5},
        {"edited percent under water",
         {"5", "2", "y", "3", "150", enter, "n"},
         percent_under_water,
         30},
        {"sediment organic carbon above 100",
         ecosystem + Inputs(6, "0") + Inputs{"101", enter, "3"} + Inputs(3, "0"), sediment_carbon,
         3},
        {"edited soil organic carbon above 100",
         {"5", "2", "y", "10", "150", enter, "n"},
         soil_carbon,
         2},
        {"load", {"5", "6", "-5", enter, "50"}, load, 5e10F},
        {"mass injection rate", one_source + Inputs{"-10", "10", "0"}, mass_rate, 10},
        {"recharge", {"4", "2", "2", "1", "0", "-1e4", "1e4", "100", "0"}, mass_rate, 8.3651F},
        {"waste concentration",
         {"4", "2", "2", "1", "0", "1e4", "-100", "100", "0"},
         mass_rate,
         8.3651F},
        {"edited mass injection rate", one_source + Inputs{"10", "0", "1", "-4", "4"}, mass_rate,
         4},
    };
    for (const auto& [what, keys, value, expected] : cases) {
        // A fresh store keeps a value accepted in one case from satisfying the next.
        store = GlobalStore{};
        chemical = benzene;
        chemical.log_koc = 0;
        const auto shown = run(keys);
        // The message alone would not show that the same prompt came back; the value below does,
        // as the good answer must have reached its field.
        EXPECT_TRUE(shown.showed("Value out of range")) << what;
        // Dividing makes the tolerance relative, which suits values from 0.2 to 5e10 but needs an
        // expected value other than 0.
        EXPECT_NEAR(value(store) / expected, 1, 1e-4) << what;
    }
}

}  // namespace
}  // namespace vantorel::partitioning
