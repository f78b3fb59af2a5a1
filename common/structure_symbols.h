// The symbols from which a structural formula is drawn, one to a cell of a grid.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/code_page.h"
#include "console/color.h"

namespace vantorel {

/// The values are the codes that files hold.
enum class StructureSymbol : std::uint8_t {
    blank,
    hydrogen,
    carbon,
    oxygen,
    nitrogen,
    sulfur,
    phosphorus,
    halogen,
    horizontal_bond,
    vertical_bond,
    falling_bond,
    rising_bond,
    double_bond,
    triple_bond,
};

inline constexpr int highest_symbol_code = static_cast<int>(StructureSymbol::triple_bond);

constexpr bool is_bond(StructureSymbol symbol) {
    return symbol >= StructureSymbol::horizontal_bond;
}

/// An atom other than hydrogen.
constexpr bool is_heavy_atom(StructureSymbol symbol) {
    return symbol >= StructureSymbol::carbon && symbol <= StructureSymbol::halogen;
}

/// Each program has its own text for the halogen.
constexpr std::string_view symbol_text(StructureSymbol symbol, std::string_view halogen) {
    const std::array<std::string_view, highest_symbol_code + 1> texts{
        " ", "H", "C", "O", "N", "S", "P", halogen, "-", "|", "\\", "/", "=", "≡"_cp437};
    return texts[static_cast<std::size_t>(symbol)];
}

constexpr Color symbol_color(StructureSymbol symbol) {
    if (symbol == StructureSymbol::hydrogen) return Color::green;
    if (symbol == StructureSymbol::carbon) return Color::light_blue;
    return is_bond(symbol) ? Color::yellow : Color::red;
}

}  // namespace vantorel
