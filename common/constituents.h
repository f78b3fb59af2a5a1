// The constituents of a water analysis, and the units in which they are given.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace vantorel {

/// A fixed number of values, indexed by an enumeration that counts from 1.
template <typename Index, std::size_t Count, typename Value = float>
struct NumberedArray {
    // The braces set floats to 0, which a sample record takes as "not given".
    std::array<Value, Count> values{};

    // Number 1 is at position 0, so Na is values[0] and B, number 17, is values[16]. The index
    // must lie between 1 and `Count`, as nothing checks it.
    constexpr Value& operator[](Index index) { return values[static_cast<std::size_t>(index) - 1]; }
    constexpr const Value& operator[](Index index) const {
        return values[static_cast<std::size_t>(index) - 1];
    }
    constexpr auto begin() { return values.begin(); }
    constexpr auto end() { return values.end(); }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }
    // Compares value by value; floats must be equal exactly, without a tolerance.
    bool operator==(const NumberedArray&) const = default;
};

/// The enumerators 1 to `Count`.
template <typename Index, std::size_t Count>
constexpr std::array<Index, Count> numbered_from_one() {
    std::array<Index, Count> indices{};
    for (std::size_t i = 0; i < Count; ++i) indices[i] = static_cast<Index>(i + 1);
    return indices;
}

/// Numbers 18 to 20 are unnamed spares.
enum class Constituent {
    // These numbers choose the row of `constituent_table` and the place of each concentration in a
    // sample file. A new order here would need the same order in the table and would change how
    // existing files are read.
    Na = 1,
    K,
    Ca,
    Mg,
    Cl,
    SO4,
    HCO3,
    CO3,
    SiO2,
    Li,
    Sr,
    Ba,
    Fe,
    NO3,
    F,
    Br,
    B
};

// The 17 named constituents and the three spares. Sample records have a number for each of the 20,
// so another count makes the reader reject existing lines.
inline constexpr std::size_t constituent_count = 20;
// Includes the spares, unlike `named_constituents`.
inline constexpr auto constituent_order = numbered_from_one<Constituent, constituent_count>();
inline constexpr auto named_constituents = numbered_from_one<Constituent, 17>();

using Concentrations = NumberedArray<Constituent, constituent_count>;

// The spares have a formula weight of 1 rather than 0, so dividing by it is defined and leaves a
// value as it was.
struct ConstituentFacts {
    std::string_view name;  ///< five characters
    float formula_weight;   ///< g/mol
    // Signed, positive for cations and negative for anions; 0 for SiO2, B and the spares.
    int ion_charge;
    float partial_molal_volume;  ///< cm3/mol
};

// clang-format off
inline constexpr NumberedArray<Constituent, constituent_count, ConstituentFacts> constituent_table{{{
    {"Na+  ",  22.991f,  1,  -1.5f},
    {"K +  ",  39.102f,  1,   8.7f},
    {"Ca++ ",  40.08f,   2, -17.7f},
    {"Mg++ ",  24.312f,  2, -20.9f},
    {"Cl-  ",  35.453f, -1,  18.1f},
    {"SO4--",  96.06f,  -2,  14.5f},
    {"HCO3-",  61.016f, -1,  24.0f},
    {"CO3--",  60.008f, -2,  -3.7f},
    {"SiO2 ",  60.09f,   0,   0.0f},
    {"Li+  ",   6.939f,  1, -34.0f},
    {"Sr++ ",  87.62f,   2, -18.2f},
    {"Ba++ ", 137.34f,   2, -12.3f},
    {"Fe++ ",  55.847f,  2,   0.0f},
    {"NO3- ",  62.004f, -1,  29.3f},
    {"F-   ",  18.998f, -1,  -2.1f},
    {"Br-  ",  79.909f, -1,  25.0f},
    {"B    ",  10.811f,  0,   0.0f},
    {"     ",   1.0f,    0,   0.0f},
    {"     ",   1.0f,    0,   0.0f},
    {"     ",   1.0f,    0,   0.0f},
}}};
// clang-format on

enum class UnitCode { mg_l = 1, ppm, meq_l, mmol_l };

}  // namespace vantorel
