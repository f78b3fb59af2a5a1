// Analyses for the tests, written as briefly as a table of cases needs them.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "evaluation/chemistry/analysis.h"
#include "evaluation/reports/parameters.h"

namespace vantorel::test {

/// The value of a property or of a constituent.
struct Given {
    Given(Property property, double amount)
        : Given{evaluation::parameter_number(property), amount} {}
    Given(Constituent ion, double amount) : Given{evaluation::parameter_number(ion), amount} {}
    Given(int number, double amount) : parameter{number}, value{static_cast<float>(amount)} {}

    int parameter;
    float value;
};

inline SampleRecord sample(std::initializer_list<Given> values, UnitCode unit = UnitCode::mg_l,
                           std::string designation = "Well") {
    SampleRecord record{std::move(designation)};
    record.properties[Property::units] = static_cast<float>(unit);
    for (const Given& given : values) {
        evaluation::parameter_value(record, given.parameter) = given.value;
    }
    return record;
}

inline evaluation::Analysis water(std::initializer_list<Given> values,
                                  UnitCode unit = UnitCode::mg_l) {
    return evaluation::convert_entry_units(sample(values, unit));
}

/// A complete analysis of a hard ground water.
inline SampleRecord hard_water() {
    using enum Constituent;
    using enum Property;
    // clang-format off
    return sample({{temperature, 12}, {ph, 7.4}, {tds, 420}, {conductivity, 690}, {hardness, 280},
                   {Na, 35}, {K, 3}, {Ca, 80}, {Mg, 20}, {Cl, 40}, {SO4, 60}, {HCO3, 290}, {SiO2, 22}});
    // clang-format on
}

}  // namespace vantorel::test
