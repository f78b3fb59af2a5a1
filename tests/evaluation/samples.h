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

/// Two of the example waters that come with the program.
inline SampleRecord sea_water() {
    using enum Constituent;
    using enum Property;
    // clang-format off
    return sample({{temperature, 25}, {ph, 8.2}, {tds, 35000}, {conductivity, 53000},
                   {density, 1.0234}, {Na, 10781}, {K, 399}, {Ca, 412}, {Mg, 1284}, {Cl, 19353},
                   {SO4, 2712}, {HCO3, 108}, {CO3, 15}, {SiO2, 3}, {Li, 0.17}, {Sr, 7.9},
                   {Ba, 0.015}, {F, 1.3}, {Br, 67}, {B, 4.5}}, UnitCode::ppm, "Sea water");
    // clang-format on
}

inline SampleRecord limestone_spring() {
    using enum Constituent;
    using enum Property;
    // clang-format off
    return sample({{temperature, 11}, {ph, 7.3}, {tds, 290}, {conductivity, 505}, {hardness, 258},
                   {Na, 5.8}, {K, 1.2}, {Ca, 88}, {Mg, 9.4}, {Cl, 9.5}, {SO4, 17}, {HCO3, 284},
                   {SiO2, 7.5}, {Sr, 0.2}, {Ba, 0.03}, {NO3, 8.1}, {F, 0.1}},
                  UnitCode::mg_l, "Limestone spring (example)");
    // clang-format on
}

}  // namespace vantorel::test
