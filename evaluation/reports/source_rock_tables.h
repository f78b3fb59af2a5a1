// The tables of the source-rock deduction, as the screen, the printer and a file share them.
#pragma once

#include <span>
#include <string_view>

#include "console/text_writer.h"
#include "evaluation/chemistry/derived_values.h"
#include "evaluation/chemistry/geothermometers.h"

namespace vantorel::evaluation {

/// How the row with the longest label is set.
enum class PlagioclaseRow { two_lines, one_line };

void write_decision_table(TextWriter& out, const Analysis& analysis, const DerivedValues& values,
                          PlagioclaseRow plagioclase_row);

/// The carbonate option, the silicate option and the silica line.
void write_mass_balance(TextWriter& out, const DerivedValues& values);

struct Geothermometer {
    std::string_view label;
    float Temperatures::*temperature;
};

/// The geothermometers that serve one range of temperatures.
struct TemperatureGroup {
    std::span<const std::string_view> headings;  ///< padded to one width
    std::span<const Geothermometer> geothermometers;
};

std::span<const TemperatureGroup> temperature_groups();

}  // namespace vantorel::evaluation
