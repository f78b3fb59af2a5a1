/*
 * Estimates how far each Log AP may be off, given the uncertainties of the analysis and of the pH.
 * compute_sigmas first turns the ppm uncertainties into uncertainties of logarithms, then fills
 * gaps for CO3 and Ferric, and then runs propagate over the fixed table and over the allophanes.
 * An infinite value stands for unknown throughout and passes through the sums and the root by
 * itself, so no step needs a separate flag.
 */
#include "speciation/chemistry/uncertainty.h"

#include <cmath>

#include "speciation/chemistry/phases.h"

namespace vantorel::speciation {
namespace {

/// The inputs on which a Log AP depends. Their uncertainties add in squares.
struct Sensitivity {
    Reaction reaction;
    // The factor is the power to which the input enters the activity product, and so the
    // multiplier of its logarithm.
    ShortList<Term, 6> inputs;
    // Factors on the uncertainty of the pH; each is squared on its own, so two entries are not the
    // same as their sum.
    ShortList<float, 2> ph{};
    ShortList<Term, 2> correlated{};  ///< these are added up before they are squared
};

// clang-format off
constexpr Sensitivity sensitivities[] = {
    {  9, {{Ferrous}, {CO3}}},
    { 10, {{Mg}, {CO3}}},
    { 11, {{CO3, 2}, {Ca}, {Mg}}},
    { 12, {{Ca}, {CO3}}},
    { 17, {{SO4}, {Ca}}},
    { 18, {{SO4}, {Ca}}},
    { 21, {{Ca}, {CO3}}},
    { 36, {{Mg, 2}, {SiO2Total, 3}}, {4}},
    { 40, {{Na}, {Al}, {SiO2Total, 3}}},
    { 41, {{Ca}, {Al, 2}, {SiO2Total, 2}}},
    { 45, {{K, 0.6f}, {Mg, 0.25f}, {Al, 2.3f}, {SiO2Total, 3.5f}}, {1.2f}},
    { 46, {{Al, 2}, {SiO2Total, 2}}, {2}},
    { 47, {{Al, 2}, {SiO2Total, 2}}, {2}},
    { 51, {{Al}}, {3}},
    { 54, {{SiO2Total, 3}, {Al}}, {}, {{Na, 0.5f}, {K, 0.5f}}},
    { 62, {{Ca}, {F, 2}}},
    { 63, {{Ca, 0.167f}, {Al, 2.33f}, {SiO2Total, 3.67f}}, {2}},
    { 67, {{Ferrous}, {H2S}}},
    { 95, {{Ca, 5}, {PO4, 3}}, {4}},
    { 97, {{SiO2Total}}},
    { 99, {{SiO2Total}}},
    {100, {{SiO2Total}}},
    {101, {{SiO2Total}}},
    {106, {{Ferrous, 3}, {PO4, 2}}},
    {112, {{Ferric}}, {3}},
    {115, {{Na, 0.277f}, {K, 0.277f}, {Mg, 0.29f}, {Ferric, 0.23f}, {Al, 1.58f},
           {SiO2Total, 3.93f}}, {0.277f}},
    {116, {{Na, 0.277f}, {K, 0.277f}, {Mg, 0.45f}, {Ferric, 0.34f}, {Al, 1.47f},
           {SiO2Total, 3.82f}}, {0.277f, 0.76f}},
    {117, {{Ca}, {Mg, 3}, {CO3, 4}}},
    {119, {{Ferrous}, {H2S}}},
    {140, {{Al}}, {3}},
    {142, {{Sr}, {CO3}}},
    {143, {{Sr}, {SO4}}},
    {144, {{Ba}, {SO4}}},
    {145, {{Ba}, {CO3}}},
    {147, {{Ca, 2}, {Al, 4}, {SiO2Total, 8}}},
    {153, {{Mg, 2}, {SiO2Total, 3}}, {4}},
    {168, {{Al}}, {3}},
    {204, {{Na}, {SO4, 2}, {Ferric, 3}}, {6}},
    {205, {{K}, {SO4, 2}, {Ferric, 3}}, {6}},
    {230, {{Cu}, {Cl, 2}}},
    {235, {{HCO3}, {Cu, 2}}, {3}},
    {236, {{Cu, 3}, {HCO3, 2}}, {4}},
    {242, {{Cu}}, {2}},
    {268, {{Zn}, {CO3}}},
    {269, {{Zn}, {CO3}}},
    {288, {{Zn}, {SiO2Total}}, {2}},
    {315, {{Cd}, {CO3}}},
    {339, {{Ferrous}, {SO4}}},
    {365, {{Pb}, {CO3}}},
    {374, {{Pb}, {PO4}}},
    {376, {{Cl}, {Pb, 5}, {PO4, 3}}},
    {379, {{Pb}, {Al, 3}, {PO4, 2}}, {5}},
    {395, {{SiO2Total}}},
    {419, {}, {8}, {{Ferrous}, {Ferric, 2}}},
    {471, {{Al}, {SO4}}, {1}},
    {472, {{SO4}, {Al, 4}}, {10}},
};
// clang-format on

/// Silica is entered as SiO2.
Sensitivity sensitivity_of_allophane(const Phase& phase) {
    // Needs a phase with at least two terms, the second being the silica: its coefficient is kept
    // and its species replaced by SiO2Total, the one that has an analysed value.
    const Term* const terms = phase.terms.begin();
    return {phase.reaction, {terms[0], {SiO2Total, terms[1].coefficient}}, {phase.medium.ph}};
}

constexpr double square(double value) {
    return value * value;
}

// Row 36 shows the sum of squares: with 0.01 for Mg and for SiO2Total and 0.015 for the pH, the
// parts are 0.02, 0.03 and 0.06, and the root of 0.0049 is 0.07. One unknown input with a factor
// other than 0 makes the whole result infinite.
double propagate(const Sensitivity& row, const PerSpecies<double>& log_sigma, double sigmph) {
    double correlated = 0;
    for (const auto [input, factor] : row.correlated) correlated += factor * log_sigma[input];
    double squares = square(correlated);
    for (const auto [input, factor] : row.inputs) squares += square(factor * log_sigma[input]);
    for (const float factor : row.ph) squares += square(factor * sigmph);
    return std::sqrt(squares);
}

}  // namespace

PerReaction<double> compute_sigmas(const Sample& sample, const PerSpecies<double>& input_sigma) {
    PerSpecies<double> log_sigma;
    for (const Species input : all_species) {
        // 40 ppm with a sigma of 2 gives 2 / (40 * 2.3026) = 0.022. A concentration or sigma of 0
        // gives unknown_sigma, not an exact value.
        log_sigma[input] = log_uncertainty(sample.input_concentration[input], input_sigma[input]);
    }
    // Both substitutions must come after the loop, which would overwrite them, and before
    // propagate uses them. If HCO3 or Ferrous is unknown too, the result stays infinite.
    if (log_sigma[CO3] == unknown_sigma) log_sigma[CO3] = log_sigma[HCO3];
    if (log_sigma[Ferric] == unknown_sigma) log_sigma[Ferric] = 2 * log_sigma[Ferrous];

    const float sigmph = sample.conditions.sigmph;
    // A reaction that neither the table nor the allophanes cover stays unknown.
    auto log_ap_sigma = filled_with<PerReaction<double>>(unknown_sigma);
    for (const Sensitivity& row : sensitivities) {
        log_ap_sigma[row.reaction] = propagate(row, log_sigma, sigmph);
    }
    // These phases depend on the pH of the sample, so their rows cannot stand in the constant
    // table and are built for each call.
    for (const Phase& phase : allophanes(sample.conditions.ph)) {
        log_ap_sigma[phase.reaction] =
            propagate(sensitivity_of_allophane(phase), log_sigma, sigmph);
    }
    return log_ap_sigma;
}

}  // namespace vantorel::speciation
