/*
 * Works out, for each redox couple, the pE at which its two partners would be in equilibrium, with
 * an uncertainty. Most couples are rows of HalfReaction that go through one formula, pe_of, while
 * oxygen and the measured Eh have their own. The couples are computed independently, so that a
 * missing partner empties one pE and leaves the others as they are.
 */
#include "speciation/chemistry/redox.h"

#include <cmath>
#include <initializer_list>

#include "speciation/chemistry/network.h"
#include "speciation/chemistry/uncertainty.h"

namespace vantorel::speciation {
namespace {

/// oxidised + `protons` H+ + `electrons` e- = reduced + `water` H2O
struct HalfReaction {
    Species oxidised;
    Species reduced;
    int protons = 0;
    int electrons = 1;
    int water = 0;
};

constexpr HalfReaction iron{Ferric, Ferrous};
constexpr HalfReaction nitrite{NO3, NO2, 2, 2, 1};
constexpr HalfReaction ammonium{NO3, NH4, 10, 8, 3};
constexpr HalfReaction sulfide{SO4, H2S, 10, 8, 4};
constexpr HalfReaction arsenic{H3AsO4, H3AsO3, 2, 2, 1};

// Each name tells which way the reaction is written, and this decides the sign of its log K: a
// reduction is used as it stands, an oxidation is negated.
constexpr Reaction sulfate_reduction = 90;
constexpr Reaction ammonium_oxidation = 127;
constexpr Reaction sato_oxygen_release = 136;
constexpr Reaction calc_oxygen_release = 151;
constexpr Reaction nitrate_reduction = 400;

// One mole of O2 weighs 32 g, so 8 mg make 0.00025 mol.
constexpr double oxygen_mg_per_mol = 32000;

std::optional<float> pe_of(const HalfReaction& half, double log_k, const Solution& solution) {
    const auto oxidised = solution.log_activity(half.oxidised);
    const auto reduced = solution.log_activity(half.reduced);
    if (!oxidised || !reduced) return std::nullopt;
    // The equilibrium condition solved for pE. For nitrite at pH 7, with equal activities and a
    // water activity of 1, this leaves (log K - 14) / 2.
    return static_cast<float>((log_k + *oxidised - *reduced - half.protons * double{solution.ph} -
                               half.water * solution.log_water_activity) /
                              half.electrons);
}

// Adds independent errors as the root of their squares: 0.03 and 0.04 give 0.05.
float couple_sigma(std::initializer_list<double> terms) {
    double squares = 0;
    for (const double term : terms) squares += term * term;
    const double sigma = std::sqrt(squares);
    // A sigma that is infinite, not a number or above 100 fails this test and becomes 0, the mark
    // for unknown. This keeps the couple's sigma finite, which compute_sample demands of its
    // results.
    return sigma <= 100 ? static_cast<float>(sigma) : 0;
}

}  // namespace

std::optional<float> input_pe(const Sample& sample) {
    if (!sample.conditions.has_measured_eh()) return std::nullopt;
    return pe_from_eh(sample.conditions.ehm, sample.solvent.temperature_k);
}

std::optional<float> pe_fe(const EquilibriumConstants& constants, const Solution& solution) {
    // The constant belongs to the oxidation of Ferrous, but the row is written as a reduction,
    // hence the minus sign.
    return pe_of(iron, -std::log10(constants.k_t[iron_oxidation.reaction]), solution);
}

std::optional<float> pe_o2(OxygenCouple couple, float dox, const EquilibriumConstants& constants,
                           const Solution& solution) {
    // Without oxygen the logarithm below would have no finite value.
    if (dox <= 0) return std::nullopt;
    const Reaction reaction =
        couple == OxygenCouple::calc ? calc_oxygen_release : sato_oxygen_release;
    // From 1/2 H2O = 1/4 O2 + H+ + e-, which is why the logarithm of oxygen is divided by 4 and
    // that of water by 2.
    return static_cast<float>(std::log10(dox / oxygen_mg_per_mol) / 4 -
                              std::log10(constants.k_t[reaction]) - solution.ph -
                              solution.log_water_activity / 2);
}

RedoxCouples compute_redox_couples(const Sample& sample, const PerSpecies<double>& input_sigma,
                                   const EquilibriumConstants& constants,
                                   const Solution& solution) {
    const SampleConditions& given = sample.conditions;
    const auto u = [&](Species species) {
        return log_uncertainty(sample.input_concentration[species], input_sigma[species]);
    };
    const double u_ph = given.sigmph;
    const float oxygen_sigma = couple_sigma({u_ph, log_uncertainty(given.dox, given.sigmdo)});
    // For nitrite, ammonium and sulfide the concentration errors are divided by the electrons,
    // just as the logarithms are in pe_of. The arsenic sigma rests on the entered As3Total and
    // As5Total, its pE on the activities of H3AsO3 and H3AsO4.
    return {
        .input = {input_pe(sample), pe_from_eh(given.sigmeh, sample.solvent.temperature_k)},
        .fe = {pe_fe(constants, solution), couple_sigma({u(Ferrous), u(Ferric)})},
        .o2_sato = {pe_o2(OxygenCouple::sato, given.dox, constants, solution), oxygen_sigma},
        .o2_calc = {pe_o2(OxygenCouple::calc, given.dox, constants, solution), oxygen_sigma},
        .no3_no2 = {pe_of(nitrite, constants.log_k_t[nitrate_reduction], solution),
                    couple_sigma({u_ph, u(NO2) / 2, u(NO3) / 2})},
        .no3_nh4 = {pe_of(ammonium, -constants.log_k_t[ammonium_oxidation], solution),
                    couple_sigma({1.125 * u_ph, u(NH4) / 8, u(NO3) / 8})},
        .so4_s = {pe_of(sulfide, std::log10(constants.k_t[sulfate_reduction]), solution),
                  couple_sigma({1.125 * u_ph, u(H2S) / 8, u(SO4) / 8})},
        .as = {pe_of(arsenic, -constants.log_k_t[arsenic_oxidation.reaction], solution),
               couple_sigma({2 * u_ph, u(As3Total), u(As5Total)})},
    };
}

}  // namespace vantorel::speciation
