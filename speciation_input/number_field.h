// A number in fixed columns, written so that it neither shifts its line nor is rounded away.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "common/speciation_input_file.h"

namespace vantorel::speciation_input {

struct NumberField {
    std::string_view numeric_picture;

    /// The columns open to a value that the picture does not suit: `room` of them, at least 8,
    /// behind `indent` blanks.
    std::size_t indent = 1;
    std::size_t room = numeric_picture.size() - indent;
};

/// A field of KELDRIX.DAT, whose other forms keep to the columns that KELDRIX reads, behind
/// `indent` blanks.
constexpr NumberField in_columns(const input_layout::Field& field, std::size_t indent = 1) {
    const std::size_t end = std::min(field.offset + field.width, field.numeric_picture.size());
    return {field.numeric_picture, std::max(indent, field.offset),
            end - std::max(indent, field.offset)};
}

/// `value` in the field's picture. One that is too wide for it gets its point placed to fit, or
/// else an exponent.
std::string fitted(const NumberField& field, float value);

/// As `fitted`, and likewise for a value that the picture would change by more than 0.1 %.
std::string fitted_concentration(const NumberField& field, float value);

}  // namespace vantorel::speciation_input
