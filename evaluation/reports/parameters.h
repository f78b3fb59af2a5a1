// The names and numbers under which screens and reports show the values of an analysis.
#pragma once

#include <string>
#include <string_view>

#include "evaluation/chemistry/analysis.h"

namespace vantorel::evaluation {

/// Five characters each.
std::string_view name_of(Property property);
std::string_view name_of(Constituent constituent);

/// With a leading blank: " mg/L".
std::string_view unit_word(UnitCode unit);

/// "TempC =     12.5", and the unit word in place of the unit's code.
std::string property_line(const Analysis& analysis, Property property);

/// Parameters 1 to 10 are the properties, and the named constituents follow.
inline constexpr int parameter_count = property_count + named_constituents.size();

constexpr int parameter_number(Property property) {
    return static_cast<int>(property);
}

constexpr int parameter_number(Constituent constituent) {
    return static_cast<int>(property_count) + static_cast<int>(constituent);
}

std::string_view parameter_name(int number);
float& parameter_value(SampleRecord& entry, int number);

}  // namespace vantorel::evaluation
