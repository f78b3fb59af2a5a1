/*
 * Fills the upper part of a property's edit screen: the entered values with their numbers, then
 * values estimated from other properties, with any means in a column at the right. Some headings
 * go to fixed rows, while the rest flows on from the cursor, so the order of the calls is the
 * layout. Where numbers can be very small or large, a SizedPicture holds two forms and the limit
 * between them.
 */
#include "partitioning/reports/property_displays.h"

#include <string>

#include "partitioning/reports/value_rows.h"

namespace vantorel::partitioning {
namespace {

constexpr int mean_column = 65;

/// Such as "[5] Kow(2": the item's number on the screen, then the value's within its property.
std::string item_label(int items_before, int number, std::string_view name) {
    // The bracket stays open, for the caller closes it together with the sign and spacing that its
    // row needs. Number 1 of V.P. behind four other items gives "[5] V.P.(1".
    return '[' + std::to_string(items_before + number) + "] " + std::string{name} + '(' +
           std::to_string(number);
}

struct NumberedRow {
    std::string_view name;
    std::string_view behind_number;
    SizedPicture value;
    SizedPicture mean;
};

/// Three values to a line.
void write_numbered_row(TextWriter& out, const Values& values, const NumberedRow& row,
                        int items_before = 0) {
    for (int number = 1; const float value : values) {
        // The single break makes two lines, enough for six values: five stand as three and two.
        if (number == 4) out << '\n';
        out << item_label(items_before, number++, row.name) << row.behind_number
            << row.value(value);
    }
    write_mean(out, values, {row.value, row.mean, mean_column});
}

}  // namespace

void display_vapour_pressure(Screen& screen, const PropertyResults& results) {
    // Bound by position, so the three names must keep the order of the members in PropertyResults.
    const auto& [chemical, entered, estimates] = results;
    (screen.at(6, 2) << "[1] Name    ").fitted(chemical.chemical_name);
    screen.at(7, 2) << "[2] Mol. Wt. = " << entered.molecular_weight;
    screen.at(8, 2) << "[3] Melt. Pt = " << entered.melting_point_c << " degrees C";
    screen.at(9, 2) << "[4] Boil. Pt = " << entered.boiling_point_c << " degrees C";
    screen.at(11, 25) << "Vapor pressure in mm Hg";
    // The first pressure is item 5 on row 12. The counter sets both the row and the label, so it
    // is raised only after both have used it.
    for (int number = 1; const float value : entered.values(Property::vapour_pressure)) {
        screen.at(11 + number, 2) << item_label(items_before_vapour_pressures, number, "V.P.")
                                  << ")  = " << SizedPicture{".##^^^^", 1, "  ##.##"}(value);
        ++number;
    }

    if (const auto melting = estimates.estimated_melting_point) {
        screen.at(8, 40) << "M.Pt = " << picture(" ###.##", *melting) << " (Calc)";
    }
    if (const auto boiling = estimates.estimated_boiling_point) {
        screen.at(9, 40) << "B.Pt = " << picture(" ###.##", *boiling) << " (Calc)";
    }
    // An estimate that exists is still held back when boils() is true.
    if (const auto pressure = estimates.estimated_vapour_pressure; pressure && !estimates.boils()) {
        screen.at(10, 40) << "V.P. = " << SizedPicture{"    .###^^^^", 1, " ###.###"}(*pressure)
                          << " mm Hg (calc)";
    }
}

void display_solubility_and_kow(Screen& screen, const PropertyResults& results) {
    constexpr SizedPicture mean_solubility{".##^^^^", 1, " ####"};
    const Values solubilities = results.entered.values(Property::solubility);
    screen.at(6, 15) << "Entered solubility in mg/L or ppm";
    screen.tab(mean_column) << " MEAN\n";
    write_numbered_row(screen, solubilities,
                       {"Sol", ") = ", {".##^^^^ ", 1, "####    "}, mean_solubility});
    // Starting at row 9 leaves rows 7 and 8 for the entered solubilities, three to a line.
    screen.at(9, 15) << "Sol calc from Kow in mg/L\n";
    write_row(screen, results.estimates.solubility_from_kow,
              {{"  .###^^^^", 1, " #####    "}, mean_solubility, mean_column});
    screen.at(12, 15) << "Entered log Kow \n";
    // The numbering runs on from the solubilities: after two of them, the first Kow is item 3.
    write_numbered_row(screen, results.entered.values(Property::kow),
                       {"Kow", ") =", " #.### ", " #.###"}, static_cast<int>(solubilities.size()));
}

void display_koc(Screen& screen, const PropertyResults& results) {
    constexpr RowStyle style{" #.###  ", " #.###"};
    const Values entered = results.entered.values(Property::koc);
    screen.at(6, 30) << "Entered log Koc values";
    screen.tab(style.mean_column) << " MEAN\n";
    // Numbered from 1 without a name and all on one line; the mean is written after that line has
    // ended.
    for (int number = 1; const float value : entered) {
        screen << '[' << std::to_string(number++) << "] " << style.value(value);
    }
    screen << '\n';
    if (!entered.empty()) write_mean(screen, entered, style);
    write_equation_heads(screen);
    screen.tab(20) << "Koc from solubility using 3 equations \n";
    write_regression_rows(screen, results.estimates.koc_from_solubility);
    screen << '\n';
    screen.tab(25) << "Koc from Kow using 6 equations\n";
    write_regression_rows(screen, results.estimates.koc_from_kow);
}

void display_bcf(Screen& screen, const PropertyResults& results) {
    screen.at(6, 20) << "Entered log bioconcentration factor";
    screen.tab(mean_column) << "MEAN\n\n";
    write_numbered_row(screen, results.entered.values(Property::bcf),
                       {"BCF", ") =", " #.### ", " #.###"});
    screen << '\n';
    screen.tab(25) << "BCF calculated from Kow\n\n";
    write_row(screen, results.estimates.bcf_from_kow, {"  #.###  ", " #.###", mean_column});
}

void display_henry_constant(Screen& screen, const PropertyResults& results) {
    // Both forms of a value are 10 characters wide and both forms of the mean 8, so the columns
    // hold whichever is taken.
    constexpr RowStyle estimated{
        {" .###^^^^ ", 0.1F, "   #.###  "}, {".###^^^^", 0.1F, "   #.###"}, mean_column};
    const Estimates& estimates = results.estimates;
    screen.at(6, 10) << "Entered Henry's law constants - dimensionless";
    screen.tab(mean_column) << " MEAN\n\n";
    write_numbered_row(screen, results.entered.values(Property::henry_constant),
                       {"HEN", ") =", {".##^^^^ ", 0.1F, " #.###  "}, {".##^^^^", 0.1F, " #.###"}});
    screen << '\n';
    screen.tab(10) << "Henry's law values calculated from V.P. &  sol.\n\n";
    // Leaves out the last section too: without pairs, the values from the estimated pressure are
    // not shown either.
    if (estimates.henry_from_pairs.empty()) return;

    for (const Values& row : estimates.henry_from_pairs) {
        write_values(screen, row, estimated.value);
        screen << '\n';
    }
    // One mean over the values of all rows together, not one for each row: two rows of three give
    // a mean of six values.
    write_mean(screen, flattened(estimates.henry_from_pairs), estimated);
    screen << '\n';
    screen.tab(10) << "Henry's law value calculated from estimated V.P. & sol.\n\n";
    // Takes the form of the mean from the rows above, while its own values are 12 characters wide
    // instead of 10.
    write_row(screen, estimates.henry_from_estimated_pressure,
              {{" .###^^^^   ", 0.1F, "   #.###    "}, estimated.mean, mean_column});
}

}  // namespace vantorel::partitioning
