// KELDRIX.DAT, the speciation input file: a record of fixed columns for each sample, which KLDXINPT
// writes and KELDRIX reads. Both take its words and the places of its numbers from here.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace vantorel {

inline constexpr std::string_view speciation_input_file = "KELDRIX.DAT";

/// The unit of a sample's values, numbered as KELDRIX numbers it.
enum class ConcentrationUnit { meq_l = 1, mg_l, ppm, molality };

namespace input_layout {

/// Begins a record; a line that does not begin with it ends the samples.
inline constexpr std::string_view record_marker = "****";

/// Of each of the two titles.
inline constexpr std::size_t title_width = 80;

struct UnitsWord {
    std::string_view word;
    ConcentrationUnit unit;
};

/// Four characters each, in capitals, and compared as they stand.
inline constexpr UnitsWord units_words[] = {
    {"MQ/L", ConcentrationUnit::meq_l},
    {"MG/L", ConcentrationUnit::mg_l},
    {"PPM ", ConcentrationUnit::ppm},
    {"MOL ", ConcentrationUnit::molality},
};

inline constexpr std::size_t units_word_width = 4;

constexpr std::optional<ConcentrationUnit> unit_of(std::string_view word) {
    for (const auto& [known, unit] : units_words) {
        if (known == word) return unit;
    }
    return std::nullopt;
}

constexpr std::string_view units_word(ConcentrationUnit unit) {
    for (const auto& [word, known] : units_words) {
        if (known == unit) return word;
    }
    return {};
}

/// A number in fixed columns. KLDXINPT writes it through `numeric_picture`, picture after picture
/// along the line. KELDRIX reads the `width` columns that begin `offset` columns into the picture's
/// place, and takes the last `implied_decimals` digits of a number without a point as decimals.
struct Field {
    std::string_view numeric_picture;
    std::size_t offset = 0;
    std::size_t width = numeric_picture.size();
    int implied_decimals = 0;
};

// Each line of values stands under a ruler that names its columns; a reader passes over it.

/// TEMP, pH, Eh, DOC and DO, then the alkalinity option CORALK.
inline constexpr std::string_view measurement_ruler =
    "|.TEMP.| |..pH..| |..Eh..| |.DOC..| |..DO..| |CORALK|";
inline constexpr Field measurement_field{" ###.### ", 0, 8, 2};
inline constexpr Field alkalinity_field{" ####### ", 0, 8};

/// The units word, DENS, and the options PRNT, PNCH and EHOP.
inline constexpr std::string_view unit_ruler = "|UN||.Density.||PRNT||PNCH||EHOP|";
inline constexpr Field density_field{" ####.#####", 0, 11, 5};
inline constexpr Field option_field{" #####"};

/// The oxygen option EMPOX, TDS, COND, and the uncertainties of DO, Eh and pH.
inline constexpr std::string_view bulk_ruler =
    "|.EMPOX||.ITDS | |.COND.| |.SIGMADO..||.SIGMAEH..||.SIGMAPH..|";
inline constexpr Field oxygen_option_field{" #######"};
inline constexpr Field bulk_field{" ######. ", 1, 8, 2};
inline constexpr Field sigma_field{" ######.####", 1, 12, 4};

/// The seventeen fixed values, six to a line and five on the last.
inline constexpr std::string_view fixed_value_rulers[] = {
    "|....Ca....||....Mg....||....Na....||.....K....||....Cl....||...SO4....|",
    "|...HCO3...||..Fe tot..||...H2S....||...CO3....||...SiO2...||...NH4....|",
    "|..B tot...||...PO4....||....Al....||.....F....||...NO3....|",
};
inline constexpr std::size_t fixed_values_per_line = 6;
inline constexpr Field major_field{" ########.##", 0, 12, 4};  ///< the first line
inline constexpr Field minor_field{" ######.####", 0, 12, 4};  ///< the other two

// After a line that is passed over come the flagged lines: a flag word and up to four pairs of a
// number and a value. A line with any other word, a blank one above all, ends the record.

inline constexpr std::string_view concentration_flag = "CUN ";
inline constexpr std::string_view sigma_flag = "SIGM";
inline constexpr std::string_view log_k_flag = "LOKT";
inline constexpr std::size_t flag_width = 4;
inline constexpr int pairs_per_line = 4;
inline constexpr Field slot_field{" ### ", 1, 3};
inline constexpr Field flagged_value_field{" ###.#######", 0, 12, 5};

}  // namespace input_layout
}  // namespace vantorel
