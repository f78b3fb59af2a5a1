/*
 * Reads one sample at a time from the input file into a SpeciationInputRecord. The lines have a
 * fixed order, and the helpers must run in that order, because each takes its lines from the
 * shared reader and none can go back. Malformed numbers and missing lines throw, whereas an
 * unknown unit or slot number only adds a warning to the record. After a record,
 * line_before_further_samples can tell whether another one follows.
 */
#include "speciation/files/input_file.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/text.h"
#include "speciation/chemistry/thermodynamics.h"

namespace vantorel::speciation {
namespace {

using namespace input_layout;

/// Each line of values stands under a ruler, which may hold anything.
void next_line_of_values(FieldReader& reader) {
    reader.next_line("a ruler line");
    reader.next_line("a line of values");
}

void read_measurements(FieldReader& reader, SampleConditions& given) {
    next_line_of_values(reader);
    given.temp = reader.single(measurement_field, "a number for TEMP");
    given.ph = reader.single(measurement_field, "a number for PH");
    given.ehm = reader.single(measurement_field, "a number for EHM");
    given.doc = reader.single(measurement_field, "a number for DOC");
    given.dox = reader.single(measurement_field, "a number for DOX");
    given.coralk = Alkalinity{reader.integer(alkalinity_field, "a whole number for CORALK")};
}

// An unknown unit leaves record.unit empty and reading goes on, so the caller has to look at it
// before using the concentrations.
void read_unit_and_options(FieldReader& reader, SpeciationInputRecord& record) {
    next_line_of_values(reader);
    record.units_word = reader.text(units_word_width);
    record.unit = unit_of(record.units_word);
    if (!record.unit) {
        record.warnings.push_back(
            reader.at_this_line("expected the unit MG/L, PPM, MQ/L or MOL, found " +
                                quoted_visibly(record.units_word)));
    }
    SampleConditions& given = record.conditions;
    const float dens = reader.single(density_field, "a number for DENS");
    // A density that is blank, zero or negative becomes 1.
    given.dens = dens > 0 ? dens : 1;
    given.prnt = PrintOption{reader.integer(option_field, "a whole number for PRNT")};
    given.punch = PunchOption{reader.integer(option_field, "a whole number for PUNCH")};
    given.ehopt = EhOption{reader.integer(option_field, "a whole number for EHOPT")};
}

void read_checks_and_sigmas(FieldReader& reader, SampleConditions& given) {
    next_line_of_values(reader);
    given.empox = OxygenCouple{reader.integer(oxygen_option_field, "a whole number for EMPOX")};
    // Read as a double, unlike its neighbours, which are single and so refuse values beyond the
    // range of float.
    given.itds = reader.real(bulk_field, "a number for ITDS");
    given.cond = reader.single(bulk_field, "a number for COND");
    given.sigmdo = reader.single(sigma_field, "a number for SIGMDO");
    given.sigmeh = reader.single(sigma_field, "a number for SIGMEH");
    given.sigmph = reader.single(sigma_field, "a number for SIGMPH");
}

void read_fixed_values(FieldReader& reader, const Field& field, std::initializer_list<Species> line,
                       SpeciationInputRecord& record) {
    next_line_of_values(reader);
    for (const Species species : line) {
        // Zeros are stored too, unlike in read_pairs. The three calls add 17 entries, which come
        // before those from flagged lines; a species named again there gets a second entry later
        // in the list.
        record.concentrations.push_back({species, reader.real(field, "a concentration")});
    }
}

/// The rest of a flagged line. A pair whose value is not positive counts as empty.
template <typename Slot>
void read_pairs(FieldReader& reader, std::string_view kind, bool (*names_slot)(int),
                std::vector<NumberedValue<Slot>>& values, std::vector<std::string>& warnings) {
    for (int pair = 0; pair < pairs_per_line; ++pair) {
        const int number = reader.integer(slot_field, "a whole number");
        const double value = reader.real(flagged_value_field, "a number");
        // Both fields must be read before this test, so that the next pair starts at its own
        // columns. Testing the value before the number lets blank pairs, which read as slot 0 with
        // value 0, pass without an entry or a warning.
        if (value < negligible) continue;
        // The number is checked before Slot is made from it, so that the lists hold valid slots
        // only.
        if (names_slot(number)) {
            values.push_back({Slot{number}, value});
        } else {
            warnings.push_back(reader.at_this_line("there is no " + std::string{kind} + ' ' +
                                                   std::to_string(number) +
                                                   "; its value is passed over"));
        }
    }
}

void read_species_value_lines(FieldReader& reader, SpeciationInputRecord& record) {
    reader.next_line("the line above the list of further values");
    // An editor may have taken the blank line from the end of the file.
    while (reader.try_next_line()) {
        const std::string flag = reader.text(flag_width);
        if (flag == concentration_flag) {
            read_pairs(reader, "species", names_species, record.concentrations, record.warnings);
        } else if (flag == sigma_flag) {
            read_pairs(reader, "species", names_species, record.sigmas, record.warnings);
        } else if (flag == log_k_flag) {
            read_pairs(reader, "reaction", names_reaction, record.log_ks, record.warnings);
        } else {
            // Any other flag, a blank one included, ends the list. Its line is used up, so the
            // next record is looked for from the line after it.
            return;
        }
    }
}

}  // namespace

std::optional<SpeciationInputRecord> read_speciation_input_record(FieldReader& reader) {
    // An empty result means either the end of the file or a line without the marker; has_line of
    // the reader tells the two apart. The line is used up in both cases. text pads a short line,
    // so the comparison is between strings of equal length.
    if (!reader.try_next_line() || reader.text(record_marker.size()) != record_marker)
        return std::nullopt;

    SpeciationInputRecord record;
    for (std::string& title : record.sample_title) {
        reader.next_line("a title");
        title = reader.text(title_width);
    }
    read_measurements(reader, record.conditions);
    read_unit_and_options(reader, record);
    read_checks_and_sigmas(reader, record.conditions);
    // The order of the species in these three lists is the order of the columns in the file;
    // changing it would assign values to the wrong species.
    read_fixed_values(reader, major_field, {Ca, Mg, Na, K, Cl, SO4}, record);
    read_fixed_values(reader, minor_field, {HCO3, FeTotal, H2S, CO3, SiO2Total, NH4}, record);
    read_fixed_values(reader, minor_field, {BTotal, PO4, Al, F, NO3}, record);
    read_species_value_lines(reader, record);
    return record;
}

// Meant to be called after a record has been read. It searches forward for a marker and returns
// the number of the line at which reading stood before the search. The search uses up the marker
// line it finds, so that record can no longer be read with the same reader.
std::optional<int> line_before_further_samples(FieldReader& reader) {
    // The list of further values may have run to the end of the file, and then nothing can follow.
    if (!reader.has_line()) return std::nullopt;
    // Taken before the loop, since each line read there changes line_number.
    const int last_line = reader.line_number();
    while (reader.try_next_line()) {
        if (reader.text(record_marker.size()) == record_marker) return last_line;
    }
    return std::nullopt;
}

}  // namespace vantorel::speciation
