#include "speciation/chemistry/sample_result.h"

#include "speciation/chemistry/uncertainty.h"

namespace vantorel::speciation {

void SpeciationStore::adopt_settings(const SpeciationInputRecord& record) {
    for (const auto [species, sigma] : record.sigmas) input_sigma[species] = sigma;
    for (const auto [reaction, log_k] : record.log_ks) data.log_k_25[reaction] = log_k;
    if (record.unit) {
        concentration_unit_code =
            record.unit == ConcentrationUnit::molality ? record.unit : ConcentrationUnit::ppm;
    }
}

SampleResult compute_sample(const SpeciationInputRecord& record, const SpeciationStore& store) {
    const auto unit = record.unit ? record.unit : store.concentration_unit_code;
    if (!unit) throw UncomputableSample{"its unit is unknown"};

    SampleResult result{.sample = prepare_sample(record, *unit, store.data)};
    const Sample& sample = result.sample;
    result.constants =
        correct_log_k(store.data, sample.solvent.temperature_k, sample.conditions.ph);
    result.iteration = iterate(sample, store.data, result.constants);

    const Solution& solution = result.solution();
    result.summary = summarise(sample, store.data, result.constants, solution);
    result.couples = compute_redox_couples(sample, store.input_sigma, result.constants, solution);
    result.log_ap = compute_ion_activity_products(solution, result.couples.as.pe);
    result.log_ap_sigma = compute_sigmas(sample, store.input_sigma);
    return result;
}

}  // namespace vantorel::speciation
