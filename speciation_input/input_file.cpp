/*
 * Writes a sample as a record of fixed columns, for the input file or for the screen, and reads
 * back the title of a file's first record. File and screen share `write_major_lines` and
 * `write_trace_lines`; the callers choose the number fields that differ and whether a blank line
 * parts the halves. Values are known by their position, so the order of writing is part of the
 * format.
 */
#include "speciation_input/input_file.h"

#include <array>
#include <cstddef>
#include <initializer_list>

#include "console/number_form.h"
#include "console/text.h"
#include "speciation_input/number_field.h"

namespace vantorel::speciation_input {
namespace {

using enum SampleValue;
using namespace input_layout;

// Listed in the order of `Unit`, whose numbers start at 1; the two have to change together.
constexpr NumberedArray<Unit, 4, ConcentrationUnit> unit_written{{
    ConcentrationUnit::mg_l,
    ConcentrationUnit::ppm,
    ConcentrationUnit::meq_l,
    ConcentrationUnit::molality,
}};

/// KELDRIX's numbers for the `trace_values`.
constexpr std::array<int, trace_values.size()> trace_species_numbers{
    7,   8,   48,  80,  87,  89,  94,  96,  97,  109, 130,
    145, 160, 182, 202, 204, 212, 249, 261, 262, 284, 285};

// Every sample asks for all result pages and no punch file, and states no uncertainties.
constexpr int prnt = 0;
constexpr int pnch = 1;
constexpr int ehop = 0;
constexpr int empox = 0;
constexpr float sigma = 0;

// The blank that ends each picture of a measurement parts it from the next.
constexpr NumberField condition_place = in_columns(measurement_field, 0);
// From here on the default indent of 1 applies: a value that leaves its picture but fits the room
// still has a blank before it.
constexpr NumberField bulk_place = in_columns(bulk_field);
constexpr NumberField density_place = in_columns(density_field);
constexpr NumberField major_place = in_columns(major_field);
constexpr NumberField minor_place = in_columns(minor_field);
constexpr NumberField trace_place = in_columns(flagged_value_field);

/// Only on the screen, in place of `trace_place`.
constexpr NumberField echoed_trace_place{" #####.#####"};

void write_blank_line(TextWriter& out) {
    out.spaces(title_width) << '\n';
}

void write_conditions(TextWriter& out, const Sample& sample) {
    const SampleValues& values = sample.sample_values;

    out << measurement_ruler << '\n';
    for (const auto which : {temperature, ph, eh}) out << fitted(condition_place, values[which]);
    // Concentrations also leave the picture when its rounding would change them by more than 0.1
    // %; the three values above leave it only when too wide.
    for (const auto which : {doc, oxygen}) {
        out << fitted_concentration(condition_place, values[which]);
    }
    out << picture(alkalinity_field.numeric_picture, static_cast<int>(sample.alkalinity)) << '\n';

    out << unit_ruler << '\n';
    out << units_word(unit_written[sample.unit]) << fitted(density_place, sample.density);
    for (const int option : {prnt, pnch, ehop})
        out << picture(option_field.numeric_picture, option);
    out << '\n';

    out << bulk_ruler << '\n';
    out << picture(oxygen_option_field.numeric_picture, empox);
    for (const auto which : {tds, conductivity}) out << fitted(bulk_place, values[which]);
    out << repeated(picture(sigma_field.numeric_picture, sigma), 3) << '\n';
}

/// Lines 1 to 15 of a record; file and screen differ in the picture of the last.
void write_major_lines(TextWriter& out, const Sample& sample, const NumberField& last_field) {
    // A value's place in `row` decides the columns it lands in, so the lists below must keep the
    // order of their rulers.
    const auto write_row = [&](std::string_view ruler, const NumberField& field,
                               std::initializer_list<SampleValue> row) {
        out << ruler << '\n';
        for (const auto which : row) {
            out << fitted_concentration(field, sample.sample_values[which]);
        }
        out << '\n';
    };

    out << record_marker << '\n' << sample.sample_title << '\n';
    write_blank_line(out);
    write_conditions(out, sample);
    write_row(fixed_value_rulers[0], major_place, {Ca, Mg, Na, K, Cl, SO4});
    write_row(fixed_value_rulers[1], minor_place, {HCO3, Fe_total, H2S, CO3, SiO2, NH4});
    write_row(fixed_value_rulers[2], last_field, {B_total, PO4, Al, F, NO3});
}

/// The blank line at their end closes the record.
void write_trace_lines(TextWriter& out, const Sample& sample, const NumberField& field) {
    // The index ties the two tables together: at 0 the number 7 goes with Fe2, at 2 the number 48
    // with Cs. Zero amounts get their lines too, which keeps the length of the record fixed.
    for (std::size_t i = 0; i < trace_values.size(); ++i) {
        out << concentration_flag << picture(slot_field.numeric_picture, trace_species_numbers[i])
            << fitted_concentration(field, sample.sample_values[trace_values[i]]) << '\n';
    }
    write_blank_line(out);
}

}  // namespace

void write_speciation_input_record(TextWriter& out, const Sample& sample) {
    write_major_lines(out, sample, minor_place);
    write_blank_line(out);
    write_trace_lines(out, sample, trace_place);
}

void echo_major_lines(TextWriter& out, const Sample& sample) {
    write_major_lines(out, sample, trace_place);
}

void echo_trace_lines(TextWriter& out, const Sample& sample) {
    // In this picture 0.000012 would shrink to 0.00001, so it is written out as 0.000012 instead.
    write_trace_lines(out, sample, echoed_trace_place);
}

std::optional<std::string> read_first_title(InputFile file) {
    // Only the beginning of either line matters, however long it is.
    const bool has_marker_line = file.read_line(max_title_length).has_value();
    // An empty file gives no title at all, while a marker line with nothing after it gives an
    // empty title.
    if (!has_marker_line) return std::nullopt;
    return std::string{file.read_line(max_title_length).value_or(FileLine{}).text};
}

}  // namespace vantorel::speciation_input
