/*
 * Runs one sample through the whole computation, from input record to checked result, and keeps
 * the settings that outlast a sample. compute_sample only reads the store; changes to it go
 * through adopt_settings. Each step works on what earlier ones have put into the same
 * SampleResult, so their order matters. The final check turns a result with an unusable figure
 * into an exception.
 */
#include "speciation/chemistry/sample_result.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "speciation/chemistry/uncertainty.h"

namespace vantorel::speciation {

// compute_sample takes log K values and sigmas from the store alone, so this has to run before a
// record is computed if the record's own settings are to apply to it.
void SpeciationStore::adopt_settings(const SpeciationInputRecord& record) {
    for (const auto [species, sigma] : record.sigmas) input_sigma[species] = sigma;
    for (const auto [reaction, log_k] : record.log_ks) data.log_k_25[reaction] = log_k;
    // A record without a unit leaves the remembered one in place. One in meq/l leaves ppm behind,
    // not meq/l.
    if (record.unit) {
        concentration_unit_code =
            record.unit == ConcentrationUnit::molality ? record.unit : ConcentrationUnit::ppm;
    }
}

namespace {

bool all_finite(const auto& values) {
    return std::ranges::all_of(values, [](double value) { return std::isfinite(value); });
}

// An absent value passes, since a missing pE is a legitimate outcome.
bool is_finite(const std::optional<float>& value) {
    return !value || std::isfinite(*value);
}

/// Whether every figure that the pages and the punch file take from `result` is a number. An
/// unknown sigma is infinite on purpose.
bool is_finite(const SampleResult& result) {
    // A figure added to SampleResult is checked only if it is also listed in the chain below.
    const Solution& solution = result.solution();
    const Summary& summary = result.summary;
    const RedoxCouples& couples = result.couples;
    return all_finite(result.constants.log_k_t) && all_finite(result.constants.k_t) &&
           all_finite(solution.molality) && all_finite(solution.activity) &&
           all_finite(solution.activity_coefficient) &&
           all_finite(std::array<double, 3>{solution.ionic_strength, solution.water_activity,
                                            solution.log_water_activity}) &&
           is_finite(solution.pe_used) && is_finite(solution.electron_activity) &&
           std::ranges::all_of(result.iteration.residuals, all_finite<Residuals>) &&
           all_finite(std::array{
               summary.tds_ppm, summary.calculated_tds_ppm, summary.calculated_conductivity,
               summary.calculated_balance.cation_sum, summary.calculated_balance.anion_sum,
               summary.po2, summary.pco2, summary.pch4, summary.total_co2, summary.uncombined_co2,
               summary.noncarbonate_alkalinity}) &&
           std::ranges::all_of(
               std::array{couples.input, couples.fe, couples.o2_sato, couples.o2_calc,
                          couples.no3_no2, couples.no3_nh4, couples.so4_s, couples.as},
               [](const Couple& couple) {
                   // This holds because couple_sigma writes an unknown sigma as 0, unlike the
                   // sigmas of Log AP, where infinity is let through.
                   return is_finite(couple.pe) && std::isfinite(couple.sigma);
               }) &&
           std::ranges::all_of(
               result.log_ap,
               [](const auto& log_ap) { return !log_ap || std::isfinite(*log_ap); }) &&
           std::ranges::none_of(result.log_ap_sigma,
                                [](double sigma) { return std::isnan(sigma); });
}

}  // namespace

SampleResult compute_sample(const SpeciationInputRecord& record, const SpeciationStore& store) {
    // The record's own unit wins over the remembered one, and only when both are missing is the
    // sample given up.
    const auto unit = record.unit ? record.unit : store.concentration_unit_code;
    if (!unit) throw UncomputableSample{"its unit is unknown"};

    SampleResult result{.sample = prepare_sample(record, *unit, store.data)};
    const Sample& sample = result.sample;
    // The constants depend on the temperature and pH of the prepared sample, and the iteration and
    // all later steps use them.
    result.constants =
        correct_log_k(store.data, sample.solvent.temperature_k, sample.conditions.ph);
    result.iteration = iterate(sample, store.data, result.constants);

    // Refers into result.iteration, so it is meaningful only after the iteration has been stored
    // there.
    const Solution& solution = result.solution();
    result.summary = summarise(sample, store.data, result.constants, solution);
    result.couples = compute_redox_couples(sample, store.input_sigma, result.constants, solution);
    // The couples must come first, because the pE of the arsenic couple enters the products. If it
    // is missing, the phases that need it get no value.
    result.log_ap = compute_ion_activity_products(solution, result.couples.as.pe);
    result.log_ap_sigma = compute_sigmas(sample, store.input_sigma);
    // Extreme figures of the data base, within what it may hold, can still overflow.
    if (!is_finite(result)) throw UncomputableSample{"its values grow beyond all bounds"};
    return result;
}

}  // namespace vantorel::speciation
