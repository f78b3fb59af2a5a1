// The whole computation of one sample, and what carries over from one sample to the next.
#pragma once

#include <optional>

#include "speciation/chemistry/iteration.h"
#include "speciation/chemistry/phases.h"
#include "speciation/chemistry/redox.h"
#include "speciation/chemistry/summary.h"

namespace vantorel::speciation {

/// What lasts for a whole run.
struct SpeciationStore {
    ThermodynamicData data;            ///< with the log K values that samples have replaced
    PerSpecies<double> input_sigma{};  ///< 0 where none has been given

    /// For a sample whose own unit is unknown: ppm or molality, after the last one that had one.
    std::optional<ConcentrationUnit> concentration_unit_code;

    /// Takes over what a sample sets for itself and for all that follow.
    void adopt_settings(const SpeciationInputRecord& record);
};

struct SampleResult {
    Sample sample;
    EquilibriumConstants constants;
    Iteration iteration;
    Summary summary;
    RedoxCouples couples;
    LogAps log_ap;
    PerReaction<double> log_ap_sigma;

    const Solution& solution() const { return iteration.solution; }
};

/// Throws `UncomputableSample`.
SampleResult compute_sample(const SpeciationInputRecord& record, const SpeciationStore& store);

}  // namespace vantorel::speciation
