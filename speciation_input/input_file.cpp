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

constexpr NumberedArray<Unit, 4, std::string_view> units_word{{"MG/L", "PPM ", "MQ/L", "MOL "}};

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

// Of these two nine-column fields KELDRIX reads the first eight and the last eight columns.
constexpr NumberField condition_field{.numeric_picture = " ###.### ", .indent = 0, .room = 8};
constexpr NumberField bulk_field{.numeric_picture = " ######. ", .indent = 1, .room = 8};

constexpr NumberField density_field{" ####.#####"};
constexpr NumberField major_field{" ########.##"};
constexpr NumberField minor_field{" ######.####"};
constexpr NumberField trace_field{" ###.#######"};
constexpr NumberField echoed_trace_field{" #####.#####"};

void write_blank_line(TextWriter& out) {
    out.spaces(80) << '\n';
}

void write_conditions(TextWriter& out, const Sample& sample) {
    const SampleValues& values = sample.sample_values;

    out << "|.TEMP.| |..pH..| |..Eh..| |.DOC..| |..DO..| |CORALK|\n";
    for (const auto which : {temperature, ph, eh}) out << fitted(condition_field, values[which]);
    for (const auto which : {doc, oxygen}) {
        out << fitted_concentration(condition_field, values[which]);
    }
    out << picture(" ####### ", static_cast<int>(sample.alkalinity)) << '\n';

    out << "|UN||.Density.||PRNT||PNCH||EHOP|\n";
    out << units_word[sample.unit] << fitted(density_field, sample.density);
    for (const int option : {prnt, pnch, ehop}) out << picture(" #####", option);
    out << '\n';

    out << "|.EMPOX||.ITDS | |.COND.| |.SIGMADO..||.SIGMAEH..||.SIGMAPH..|\n";
    out << picture(" #######", empox);
    for (const auto which : {tds, conductivity}) out << fitted(bulk_field, values[which]);
    out << repeated(picture(" ######.####", sigma), 3) << '\n';
}

/// Lines 1 to 15 of a record; file and screen differ in the picture of the last.
void write_major_lines(TextWriter& out, const Sample& sample, const NumberField& last_field) {
    const auto write_row = [&](const NumberField& field, std::initializer_list<SampleValue> row) {
        for (const auto which : row) {
            out << fitted_concentration(field, sample.sample_values[which]);
        }
        out << '\n';
    };

    out << "****\n" << sample.sample_title << '\n';
    write_blank_line(out);
    write_conditions(out, sample);
    out << "|....Ca....||....Mg....||....Na....||.....K....||....Cl....||...SO4....|\n";
    write_row(major_field, {Ca, Mg, Na, K, Cl, SO4});
    out << "|...HCO3...||..Fe tot..||...H2S....||...CO3....||...SiO2...||...NH4....|\n";
    write_row(minor_field, {HCO3, Fe_total, H2S, CO3, SiO2, NH4});
    out << "|..B tot...||...PO4....||....Al....||.....F....||...NO3....|\n";
    write_row(last_field, {B_total, PO4, Al, F, NO3});
}

/// The blank line at their end closes the record.
void write_trace_lines(TextWriter& out, const Sample& sample, const NumberField& field) {
    for (std::size_t i = 0; i < trace_values.size(); ++i) {
        out << "CUN  " << picture("### ", trace_species_numbers[i])
            << fitted_concentration(field, sample.sample_values[trace_values[i]]) << '\n';
    }
    write_blank_line(out);
}

}  // namespace

void write_speciation_input_record(TextWriter& out, const Sample& sample) {
    write_major_lines(out, sample, minor_field);
    write_blank_line(out);
    write_trace_lines(out, sample, trace_field);
}

void echo_major_lines(TextWriter& out, const Sample& sample) {
    write_major_lines(out, sample, trace_field);
}

void echo_trace_lines(TextWriter& out, const Sample& sample) {
    write_trace_lines(out, sample, echoed_trace_field);
}

std::optional<std::string> read_first_title(InputFile file) {
    const bool has_marker_line = file.read_line().has_value();
    if (!has_marker_line) return std::nullopt;
    return std::string{file.read_line().value_or("").substr(0, max_title_length)};
}

}  // namespace vantorel::speciation_input
