/*
 * Loads the four tables into one ThermodynamicData, starting from its defaults. TABLE1 and TABLE2
 * are fixed-width records that carry their own slot number, while TABLE3 and TABLE4 are free-form
 * lists of numbers that set the rows of the output tables. All reading goes through FieldReader,
 * whose errors name the file and line, and the first error ends the load with an exception, so no
 * partly filled tables are returned.
 */
#include "speciation/files/data_files.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "speciation/files/field_reader.h"

namespace vantorel::speciation {
namespace {

constexpr int order_list_length = 297;

/// No ion carries more, and the laws of activity would give no finite coefficient far beyond it.
constexpr int highest_charge = 9;

/// Begins a record with its number, which selects the slot.
int read_slot(FieldReader& reader, std::string_view kind, int highest) {
    const std::string what = "a " + std::string{kind} + " number";
    reader.next_line(std::to_string(highest + 1) + " records");
    // A blank number field is refused here; a plain integer read would give 0 and so select slot
    // 0.
    const int number = reader.given_integer(4, what);
    if (number < 0 || number > highest) {
        throw RunError{reader.at_this_line("expected " + what + " from 0 to " +
                                           std::to_string(highest) + ", found " +
                                           std::to_string(number))};
    }
    reader.skip(1);
    return number;
}

// The columns are 1 to 4 for the number, 6 to 13 for the name, 14 to 16 for the charge, 17 to 25
// for the weight and 26 to 29 for the ion size. Records may come in any order. A repeated number
// overwrites the earlier record, and some other slot then keeps its defaults.
void read_species(ThermodynamicData& data) {
    FieldReader reader{InputFile::data_file("TABLE1")};
    for (int record = 0; record <= max_species_number; ++record) {
        const int species = read_slot(reader, "species", max_species_number);
        data.species_name[species] = reader.text(species_name_width);
        const int charge = reader.given_integer(3, "a charge");
        // reject works out the columns from the current position, so each check must come before
        // the next field is read.
        if (std::abs(charge) > highest_charge) reader.reject(3, "a charge from -9 to 9");
        const double gfw = reader.given_real(9, 4, "a formula weight");
        if (!(gfw > 0)) reader.reject(9, "a formula weight above 0");
        const double ion_size = reader.given_real(4, 1, "an ion size");
        if (ion_size < 0) reader.reject(4, "an ion size of 0 or more");
        data.species_charge[species] = charge;
        data.species_gfw[species] = gfw;
        data.species_ion_size[species] = ion_size;
    }
}

void read_reactions(ThermodynamicData& data) {
    FieldReader reader{InputFile::data_file("TABLE2")};
    for (int record = 0; record <= max_reaction_number; ++record) {
        const Reaction reaction = read_slot(reader, "reaction", max_reaction_number);
        data.reaction_name[reaction] = reader.text(reaction_name_width);
        // Without a decimal point the last three digits are decimals: -4780 reads as -4.78.
        data.delta_h[reaction] = reader.given_real(9, 3, "a number for dH");
        data.log_k_25[reaction] = reader.given_real(9, 3, "a number for log K");
        data.min_log_k[reaction] = reader.given_real(9, 3, "a number for MinK");
        data.max_log_k[reaction] = reader.given_real(9, 3, "a number for MaxK");
        data.log_k_error[reaction] = reader.given_real(5, 2, "a number for the error");
    }
}

/// A value that names no slot, such as the customary 999, gives no row.
template <typename Slot>
std::vector<Slot> read_order_list(std::string_view name, bool (*names_slot)(int)) {
    FieldReader reader{InputFile::data_file(name)};
    const std::string what = "one of " + std::to_string(order_list_length) + " whole numbers";
    std::vector<Slot> list;
    for (int position = 0; position < order_list_length; ++position) {
        // The file must hold all 297 numbers, those that give no row included; whatever follows
        // them is not read. A number given twice gives two rows.
        const int number = reader.next_free_integer(what);
        if (names_slot(number)) list.push_back(Slot{number});
    }
    return list;
}

}  // namespace

ThermodynamicData load_thermo_tables() {
    ThermodynamicData data;
    read_species(data);
    read_reactions(data);
    data.phase_order_list = read_order_list<Reaction>("TABLE3", names_reaction);
    data.species_order_list = read_order_list<Species>("TABLE4", names_species);
    return data;
}

}  // namespace vantorel::speciation
