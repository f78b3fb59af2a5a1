// The analysis record: a water analysis as it was entered, and in mg/L.
#pragma once

#include <cstddef>
#include <string>

#include "common/sample_file.h"

namespace vantorel::evaluation {

inline constexpr std::size_t longest_designation = 50;

/// Made by `convert_entry_units`. A property or concentration of 0 was not measured.
struct Analysis {
    std::string sample_designation;
    Properties analysis_properties;        ///< TDS and hardness in mg/L
    Concentrations entered_concentration;  ///< in the unit of `Property::units`
    Concentrations concentration_mg_l;
    float entered_tds = 0;
    float entered_hardness = 0;
    float conversion_density = 1;    ///< turns ppm into mg/L
    bool density_unsettled = false;  ///< none could be calculated, so 1 stands in
    bool na_by_difference_flag = false;

    float property(Property which) const { return analysis_properties[which]; }
    float mg_l(Constituent which) const { return concentration_mg_l[which]; }
    UnitCode unit() const { return unit_code(analysis_properties); }
};

/// An entry in ppm without a plausible density gets the one calculated from the entry itself.
Analysis convert_entry_units(const SampleRecord& entry);

/// `mg_l` of a constituent in the unit in which `analysis` was entered.
float in_entry_units(float mg_l, Constituent constituent, const Analysis& analysis);

SampleRecord record_as_entered(const Analysis& analysis);
SampleRecord record_in_mg_l(const Analysis& analysis);

}  // namespace vantorel::evaluation
