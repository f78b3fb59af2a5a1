// One sample as the input file gives it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/speciation_input_file.h"
#include "speciation/chemistry/species.h"

namespace vantorel::speciation {

// An option may hold any number. One that is not named here acts as the one marked "or other".

/// What the HCO3 and CO3 of the input stand for.
enum class Alkalinity {
    total = 0,
    carbonate = 1,  ///< or other
    total_carbon = 2,
};

enum class PrintOption {
    all_pages = 0,  ///< or other
    no_ratios = 1,
    no_saturation_indices = 2,
    neither = 3,
};

enum class PunchOption {
    punch = 0,
    no_punch = 1,  ///< or other
};

/// Which wins where there are both a measured Eh and the two states of iron.
enum class EhOption {
    measured = 0,
    iron_couple = 1,  ///< or other
};

/// The couple that gives the pE of a water with oxygen and without Eh.
enum class OxygenCouple {
    sato = 0,  ///< or other
    calc = 1,
};

/// What is known of a sample apart from its constituents.
struct SampleConditions {
    float temp = 25;  ///< °C
    float ph = 7;
    float ehm = 9.9f;  ///< V
    float doc = 0;
    float dox = 0;  ///< mg/L
    Alkalinity coralk{};
    float dens = 1;  ///< kg/L
    PrintOption prnt{};
    PunchOption punch{};
    EhOption ehopt{};
    OxygenCouple empox{};
    double itds = 0;
    float cond = 0;
    float sigmdo = 0;
    float sigmeh = 0;
    float sigmph = 0;

    bool has_measured_eh() const { return ehm <= 9; }
};

template <typename Slot>
struct NumberedValue {
    Slot slot;
    double value;
};

struct SpeciationInputRecord {
    std::array<std::string, 2> sample_title;  ///< 80 characters each
    SampleConditions conditions;
    std::string units_word;
    std::optional<ConcentrationUnit> unit;  ///< nothing if the word is unknown

    // In the order of the file; of two values for one slot the later holds.
    std::vector<NumberedValue<Species>> concentrations;
    std::vector<NumberedValue<Species>> sigmas;
    std::vector<NumberedValue<Reaction>> log_ks;

    /// Of what was passed over in reading.
    std::vector<std::string> warnings;
};

}  // namespace vantorel::speciation
