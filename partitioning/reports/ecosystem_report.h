// The parameters and results of the ecosystem examination, for screen and printer.
#pragma once

#include <limits>
#include <string_view>

#include "console/screen.h"
#include "console/text_writer.h"
#include "partitioning/calculations/chemical.h"
#include "partitioning/calculations/ecosystem.h"

namespace vantorel::partitioning {

/// None of them can be negative.
struct ParameterItem {
    std::string_view label;
    // Names a field and not a value, so one table serves any EcosystemParameters object, for
    // reading and for writing.
    float EcosystemParameters::*value;
    // Rules out zero as well.
    bool must_be_positive = false;
    // The default sets no practical limit; the percentages give 100.
    float highest = std::numeric_limits<float>::max();
};

// An item's place in this table is the number written before it: sediment thickness, the fifth,
// gets 5. A row put in between renumbers those behind it. To give a highest value, a row must also
// spell out the flag that comes before it.
inline constexpr ParameterItem parameter_items[] = {
    {"AREA IN SQUARE METERS", &EcosystemParameters::area_m2, true},
    {"HEIGHT OF AIR COLUMN IN METERS", &EcosystemParameters::air_height_m},
    {"PERCENT OF AREA UNDER WATER", &EcosystemParameters::percent_under_water, false, 100},
    {"AVERAGE WATER DEPTH IN METERS", &EcosystemParameters::water_depth_m, true},
    {"SEDIMENT THICKNESS IN LAKE - CM", &EcosystemParameters::sediment_thickness_cm},
    {"PERCENT ORGANIC CARBON IN SEDIMENT", &EcosystemParameters::sediment_carbon_percent, false,
     100},
    {"SUSPENDED SEDIMENT IN LAKE - PPM", &EcosystemParameters::suspended_sediment_ppm},
    {"FISH CONCENTRATION IN LAKE - PPM", &EcosystemParameters::fish_ppm},
    {"DEPTH OF SOIL IN CM", &EcosystemParameters::soil_depth_cm, true},
    {"PERCENT ORGANIC CARBON IN SOIL", &EcosystemParameters::soil_carbon_percent, false, 100},
};

enum class ItemNumbers { shown, left_out };

void write_ecosystem_parameters(TextWriter& out, const EcosystemParameters& parameters,
                                ItemNumbers item_numbers);

// Takes the load in micrograms and shows it in kilograms.
void display_landscape(Screen& screen, const Landscape& landscape, float ecosystem_load);
// Writes on from the cursor and does not restore the caller's colours.
void display_mini_ecosystems(Screen& screen, const MiniEcosystems& mini);

void print_ecosystem_report(TextWriter& printer, const EcosystemParameters& parameters,
                            const Chemical& chemical, const EcosystemModel& model);

}  // namespace vantorel::partitioning
