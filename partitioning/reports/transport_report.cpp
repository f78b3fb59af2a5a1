/*
 * Writes the ground-water model's coefficients, sources, observation point and resulting
 * concentration as text, for screen or printer. The exported functions combine a few shared
 * helpers, so that both outputs list the same data in the same order and differ in rule length,
 * numbering and small wording. The table for editing also carries item numbers, which the editing
 * screen turns back into coefficients.
 */
#include "partitioning/reports/transport_report.h"

#include <string>
#include <string_view>

#include "console/text.h"

namespace vantorel::partitioning {
namespace {

// Labels and values are placed by column, so they line up whether or not an item number precedes
// them.
constexpr int label_column = 7;
constexpr int value_column = 33;

void write_rule(TextWriter& out, int length) {
    out << repeated("-", length) << '\n';
}

void write_table_head(TextWriter& out) {
    out.spaces(10) << "BASIC COEFFICIENTS\n\n";
    out << "NO.   DESCRIPTION              VALUE\n";
    write_rule(out, 48);
}

enum class Numbering { none, for_editing };

// The item numbers follow from the order of the calls below. That order must match the enumeration
// Coefficient, because the editing screen casts the typed number to it: 4 is the effective
// porosity in both.
void write_coefficients(TextWriter& out, const AquiferCoefficients& aquifer, Numbering numbering) {
    const bool numbered = numbering == Numbering::for_editing;
    int number = 0;
    const auto line = [&](std::string_view label, float value, std::string_view unit = {}) {
        // The count advances only when numbers are shown; without them the line starts directly at
        // the label column.
        if (numbered) out << std::to_string(++number) << '.';
        out.tab(label_column) << label;
        out.tab(value_column) << value << unit << '\n';
    };
    line("VELOCITY", aquifer.velocity, " FT/DAY");
    line("LONGITUDINAL DISPERSIVITY", aquifer.longitudinal_dispersivity, " FT");
    line("TRANSVERSE DISPERSIVITY", aquifer.transverse_dispersivity, " FT");
    line("EFFECTIVE POROSITY", aquifer.effective_porosity);
    line("AQUIFER THICKNESS", aquifer.aquifer_thickness, " FT");
    line(numbered ? "RETARDATION COEFFICIENT" : "RETARDATION", aquifer.retardation);
    line("HALF LIFE", aquifer.half_life_years, " YEARS");
}

// The last two parameters carry what differs between the outputs: the screen passes 47 and "
// DAY;", the printer 40 and " DAY".
void write_sources_and_point(TextWriter& out, const TransportModel& model, float time_days,
                             int rule_length, std::string_view behind_start_day) {
    out << "      TOTAL NUMBER OF SOURCES   " << model.source_table.source_count << '\n';
    write_rule(out, rule_length);
    for (int number = 1; const Source& source : model.source_table.in_use()) {
        // A source that does not stop has no end day to show, so the time of the calculation
        // stands in its place: with a time of 365 days its end time reads 365.
        out << '#' << number++ << "; LOADING " << source.mass_rate << " LB/DAY; START TIME "
            << source.start_day << behind_start_day << " END TIME "
            << (source.stops() ? source.stop_day : time_days) << "DAYS\n";
    }
    write_rule(out, rule_length);
    out << "Distance from source down gradient   " << model.transport_point.x_ft << " FEET\n";
    out << "Distance from source across gradient " << model.transport_point.y_ft << " FEET\n";
    out << "Time for plume migration (days)      " << time_days << " DAYS\n";
}

}  // namespace

void show_aquifer_coefficients(TextWriter& out, const AquiferCoefficients& aquifer,
                               float retardation_coefficient) {
    out << '\n';
    write_table_head(out);
    write_coefficients(out, aquifer, Numbering::for_editing);
    // Item 8 is written by hand because it is no coefficient but an offer to replace item 6. Its
    // number must agree with use_calculated in the editing screen.
    out << "8.    USE RETARDATION COEFFICIENT OF " << picture(" ######.#", retardation_coefficient)
        << "  INSTEAD OF " << aquifer.retardation << "\n\n\n\n";
}

void show_transport_parameters(TextWriter& out, const TransportModel& model, float time_days) {
    constexpr int width = 47;
    out.spaces(10) << "PARAMETERS\n";
    write_rule(out, width);
    out << "      DESCRIPTION              VALUE\n";
    write_rule(out, width);
    write_coefficients(out, model.aquifer_coefficients, Numbering::none);
    write_sources_and_point(out, model, time_days, width, " DAY;");
}

void write_concentration(TextWriter& out, float concentration) {
    out << "Concentration is                     " << concentration << " mg/L\n";
}

void print_transport_report(TextWriter& printer, const TransportModel& model, float time_days,
                            float concentration) {
    write_table_head(printer);
    write_coefficients(printer, model.aquifer_coefficients, Numbering::none);
    printer << "\n\n";
    write_sources_and_point(printer, model, time_days, 40, " DAY");
    printer << '\n';
    write_concentration(printer, concentration);
    // Ends the sheet, so whatever is printed next starts on a new page.
    printer << form_feed;
}

void list_source_slots(TextWriter& out, const SourceTable& table) {
    out << "\nNO      X       Y       T    MASS\n";
    // Declared outside both loops, so the count runs on from one source to the next: if the first
    // source has two slots, the second source begins at 3.
    int number = 1;
    for (const Source& source : table.in_use()) {
        for (const SourceSlot& slot : source.slots()) {
            out << number++ << "     " << slot.x_ft << "     " << slot.y_ft << "     "
                << slot.start_day << "   " << slot.mass_rate << "\n\n\n";
        }
    }
}

}  // namespace vantorel::partitioning
