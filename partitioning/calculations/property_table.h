// All that tells the six properties apart: their units and the words in which they are asked for.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "partitioning/calculations/property_set.h"

namespace vantorel::partitioning {

enum class Scale { linear, logarithmic };

/// The highest logarithm of a property that is taken.
inline constexpr float highest_logarithm = 20;

struct PropertyUnit {
    std::string_view option_text;
    std::string_view label;
    double (*to_working_unit)(double value, double molecular_weight);
    Scale scale = Scale::linear;
};

struct PropertyDescription {
    std::span<const PropertyUnit> property_units;

    std::string_view count_question;

    std::string_view entry_heading;
    std::string_view options_title;
    std::string_view value_prompt;
    std::string_view unit_prompt;

    std::string_view review_heading;
    std::string_view unit_heading;
    std::string_view edit_prompt;

    int value_row = 12;     ///< on the entry screen
    int label_column = 40;  ///< in the review

    const PropertyUnit& unit(int unit_code) const { return property_units[unit_code - 1]; }

    /// If not, a value of 0 or less can be refused before its unit is known.
    bool has_logarithmic_unit() const;
};

const PropertyDescription& description_of(Property property);

/// Nothing for a value out of range: a linear one that is not above 0, a logarithm above 20, or
/// one that the working unit cannot hold.
std::optional<Measurement> convert_property_value(Property property, float entered, int unit_code,
                                                  float molecular_weight);

}  // namespace vantorel::partitioning
