// The measured properties of a chemical, as the user entered them.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace vantorel::partitioning {

/// The working units are mm Hg, mg/L, log Kow, dimensionless KH, log Koc and log BCF.
enum class Property { vapour_pressure, solubility, kow, henry_constant, koc, bcf };

inline constexpr std::array all_properties{
    Property::vapour_pressure, Property::solubility, Property::kow,
    Property::henry_constant,  Property::koc,        Property::bcf,
};

inline constexpr int max_values_per_property = 5;

struct Measurement {
    float entered = 0;
    int unit_code = 1;
    float converted = 0;  ///< in the working unit
};

using Values = std::vector<float>;

struct PropertySet {
    float molecular_weight = 0;  ///< g/mol
    float melting_point_c = 0;
    float boiling_point_c = 0;
    std::array<std::vector<Measurement>, all_properties.size()> measurements;

    std::vector<Measurement>& operator[](Property property) {
        return measurements[static_cast<std::size_t>(property)];
    }
    const std::vector<Measurement>& operator[](Property property) const {
        return measurements[static_cast<std::size_t>(property)];
    }

    int count(Property property) const { return static_cast<int>((*this)[property].size()); }

    /// In the working unit.
    Values values(Property property) const {
        Values converted;
        for (const Measurement& value : (*this)[property]) converted.push_back(value.converted);
        return converted;
    }
};

}  // namespace vantorel::partitioning
