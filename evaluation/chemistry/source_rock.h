// The decision table that reads the likely source rock or process from ratios of ions.
#pragma once

#include <optional>
#include <string_view>

#include "evaluation/chemistry/derived_values.h"

namespace vantorel::evaluation {

/// A value that lies exactly on a bound of the table gets no verdict.
struct Finding {
    std::optional<float> value;
    std::string_view verdict;  ///< of one or more lines
};

struct SourceRockFindings {
    Finding silica_mmol;
    Finding hco3_silica_ratio;
    Finding silica_na_k_cl_ratio;
    Finding plagioclase_ratio;
    Finding na_na_cl_ratio;
    Finding mg_fraction;
    Finding ca_ca_so4_ratio;
    Finding ca_mg_so4_ratio;
    Finding calculated_tds;
    Finding cl_anion_fraction;
    Finding hco3_anion_fraction;
    Finding langelier_index;
};

SourceRockFindings judge_source_rock(const DerivedValues& values, float ph);

}  // namespace vantorel::evaluation
