// A water sample as KELDRIX takes it, and how an analysis from a sample file becomes one.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "common/constituents.h"
#include "common/sample_file.h"

namespace vantorel::speciation_input {

// clang-format off
enum class SampleValue {
    conductivity = 1, tds, temperature, ph, eh, doc, oxygen,
    Ca, Mg, Na, K, Cl, SO4,
    HCO3, Fe_total, H2S, CO3, SiO2, NH4,
    B_total, PO4, Al, F, NO3,
    Fe2, Fe3, Cs, Li, Sr, Ba, Rb, I, Br, Mn, Cu,
    Zn, Cd, Pb, NO2, Ni, Ag, As_total, As3, As5, fulvate, humate,
};
// clang-format on

inline constexpr std::size_t sample_value_count = 46;
inline constexpr std::size_t major_value_count = 24;

inline constexpr auto sample_value_order = numbered_from_one<SampleValue, sample_value_count>();
inline constexpr auto major_values = std::span{sample_value_order}.first<major_value_count>();
inline constexpr auto trace_values = std::span{sample_value_order}.subspan<major_value_count>();

// clang-format off
inline constexpr NumberedArray<SampleValue, sample_value_count, std::string_view>
speciation_constituent_table{{
    "COND", "TDS", "TEMP", "pH", "Eh", "DOC", "DO",
    "Ca", "Mg", "Na", "K", "Cl", "SO4",
    "HCO3", "Fe total", "H2S", "CO3", "SiO2", "NH4",
    "B total", "PO4", "Al", "F", "NO3",
    "Fe+2", "Fe+3", "Cs", "LI", "Sr", "Ba", "Rb", "I", "Br", "Mn", "Cu",
    "Zn", "Cd", "Pb", "NO2-", "Ni", "Ag", "As total", "As+3", "As+5", "Fulvate", "Humate",
}};
// clang-format on

using SampleValues = NumberedArray<SampleValue, sample_value_count>;

/// The values are the answers to the unit question.
enum class Unit { mg_l = 1, ppm, meq_l, molality };

/// What the HCO3 and CO3 values stand for. The values are those of KELDRIX's CORALK.
enum class Alkalinity { not_corrected, corrected, total_carbon };

inline constexpr std::size_t max_title_length = 80;
inline constexpr float default_temperature = 25;
inline constexpr float default_ph = 7;
inline constexpr float default_density = 1;

/// Temperature in deg C and Eh in volts; KELDRIX takes an Eh above 9 as not measured.
struct Sample {
    std::string sample_title;
    SampleValues sample_values;
    Unit unit = Unit::mg_l;
    float density = default_density;  ///< g/cm3
    Alkalinity alkalinity = Alkalinity::not_corrected;
};

/// What is kept of a number typed for one of the `major_values`: only Eh may be negative, and 0
/// stands for the default.
float with_entry_default(SampleValue which, float typed);

/// KELDRIX knows no mmol/L, so a record in that unit gives a sample in mg/L.
Sample sample_from_record(const SampleRecord& record);

}  // namespace vantorel::speciation_input
