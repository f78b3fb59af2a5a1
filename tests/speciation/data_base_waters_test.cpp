// Waters whose behaviour is common knowledge, computed with the shipped tables.
#include <gtest/gtest.h>

#include <algorithm>

#include "speciation/chemistry/sample_result.h"
#include "speciation/files/data_files.h"
#include "tests/support/sandbox.h"

namespace vantorel::speciation {
namespace {

using Molalities = std::vector<NumberedValue<Species>>;

class KnownWaters : public testing::Test {
protected:
    SampleResult compute(const Molalities& molalities, const SampleConditions& conditions) const {
        return compute_sample({.conditions = conditions,
                               .unit = ConcentrationUnit::molality,
                               .concentrations = molalities},
                              store);
    }

    // log AP minus log K: 0 at saturation, 1 at ten times that ion product. The names in the table
    // are padded to reaction_name_width, so the search needs the same padding. A name that is not
    // found gives the index one past the end, for which at throws.
    double saturation_index(const SampleResult& result, std::string phase) const {
        phase.resize(reaction_name_width, ' ');
        const auto& names = store.data.reaction_name;
        const auto reaction = std::ranges::find(names, phase) - names.begin();
        return result.log_ap.at(reaction).value() - result.constants.log_k_t.at(reaction);
    }

    // Holds for samples at 25 C only. There a unit of pe is 0.0592 V, so 0.77 V is a pe of 13.0.
    static float volts(const Couple& couple) { return eh_from_pe(couple.pe.value(), 298.16f); }

    test::Sandbox sandbox;
    const SpeciationStore store{.data = load_thermo_tables()};
};

TEST_F(KnownWaters, ASaturatedSolutionHasAnIndexNearZero) {
    const struct {
        std::string phase;
        Molalities solubility;
        SampleConditions conditions{};
    } cases[] = {
        {"Gypsum", {{Ca, 15e-3}, {SO4, 15e-3}}},
        {"Celestite", {{Sr, 0.62e-3}, {SO4, 0.62e-3}}},
        {"Barite", {{Ba, 1.05e-5}, {SO4, 1.05e-5}}},
        {"Anglesite", {{Pb, 1.4e-4}, {SO4, 1.4e-4}}, {.ph = 5.5f}},
        {"Chlorargyr.", {{Ag, 1.33e-5}, {Cl, 1.33e-5}}},
        {"Calcite", {{Ca, 0.5e-3}, {HCO3, 1e-3}}, {.ph = 8.3f}},  // under air
        {"Silica(am)", {{SiO2Total, 1.9e-3}}},
        {"Quartz", {{SiO2Total, 1e-4}}},
        {"Quartz", {{SiO2Total, 3e-4}}, {.temp = 60}},
    };
    for (const auto& [phase, solubility, conditions] : cases) {
        // 0.2 in the index is a factor of 1.6 in the ion product. For gypsum the plain product
        // 0.015² is 10^-3.65; only activity coefficients and ion pairs bring it down to a log K
        // near -4.6.
        EXPECT_NEAR(saturation_index(compute(solubility, conditions), phase), 0, 0.2) << phase;
    }
}

TEST_F(KnownWaters, RainIsInBalanceWithTheCarbonDioxideOfAir) {
    const auto rain = compute({{HCO3, 2.24e-6}}, {.ph = 5.65f});  // as much HCO3- as H+
    EXPECT_NEAR(std::log10(rain.summary.pco2), -3.5, 0.05);
}

TEST_F(KnownWaters, EqualActivitiesOfIronGiveItsStandardPotential) {
    const auto acid_water = [&](double ferric) {
        return compute({{Ferrous, 1e-5}, {Ferric, ferric}, {Cl, 0.01}}, {.ph = 2});
    };
    const auto excess = [](const SampleResult& result) {
        return result.solution().activity[Ferric] / result.solution().activity[Ferrous];
    };
    // Equal totals do not give equal activities, as the two ions form complexes to different
    // degrees. The first run measures the ratio, and dividing the ferric total by it brings the
    // second run near 1: a ratio of 0.25 would call for 4e-5. Then the log term vanishes and the
    // standard potential is left.
    const auto balanced = acid_water(1e-5 / excess(acid_water(1e-5)));
    ASSERT_NEAR(excess(balanced), 1, 0.02);
    EXPECT_NEAR(volts(balanced.couples.fe), 0.77, 0.005);
}

TEST_F(KnownWaters, CouplesInEqualAmountsGiveTheirPotentialsAtPh7) {
    Molalities all;
    for (const Species species : {NO3, NO2, NH4, SO4, H2S, As3Total, As5Total}) {
        all.push_back({species, 1e-5});
    }
    const RedoxCouples couples = compute(all, {}).couples;
    EXPECT_NEAR(volts(couples.no3_no2), 0.42, 0.02);
    EXPECT_NEAR(volts(couples.no3_nh4), 0.36, 0.02);
    EXPECT_NEAR(volts(couples.as), 0.01, 0.02);
    EXPECT_NEAR(volts(couples.so4_s), -0.22, 0.02);
}

TEST_F(KnownWaters, GasPressuresFollowTheRedoxState) {
    const auto aerated =
        compute({{Na, 1e-3}, {Cl, 1e-3}}, {.dox = 8.3f, .empox = OxygenCouple::calc});
    EXPECT_NEAR(volts(aerated.couples.o2_calc), 0.81, 0.01);
    EXPECT_NEAR(aerated.summary.po2, 0.21, 0.02);

    const Summary swamp = compute({{Na, 1e-3}, {HCO3, 1e-3}}, {.ehm = -0.244f}).summary;
    // Eight electrons turn CO2 into CH4, so the ratio moves 8 log units per unit of pe, and 0.3
    // here is only about 2 mV of Eh.
    EXPECT_NEAR(std::log10(swamp.pch4 / swamp.pco2), 0, 0.3);
}

TEST_F(KnownWaters, AnAcidIsHalfDissociatedAtItsPk) {
    const struct {
        Species total, acid, base;
        float pk;
    } cases[] = {
        {As5Total, H2AsO4, HAsO4, 7.0f},
        {As3Total, H3AsO3, H2AsO3, 9.2f},
        {PO4, H2PO4, HPO4, 7.2f},
        {H2S, H2S, HS, 7.0f},
        {BTotal, H3BO3, H2BO3, 9.2f},
        {NH4, NH4, NH3, 9.25f},
        {F, HF, F, 3.2f},
        {Al, Al, AlOH, 5.0f},
    };
    for (const auto& [total, acid, base, pk] : cases) {
        // At 1e-6 the activity coefficients are near 1, so molalities split as activities do. A
        // fraction of 0.56 means log(0.56 / 0.44) = 0.10, so the tolerance lets a pK be off by
        // about 0.1.
        const auto molality = compute({{total, 1e-6}}, {.ph = pk}).solution().molality;
        EXPECT_NEAR(molality[base] / (molality[acid] + molality[base]), 0.5, 0.06)
            << store.data.species_name[acid];
    }
}

}  // namespace
}  // namespace vantorel::speciation
