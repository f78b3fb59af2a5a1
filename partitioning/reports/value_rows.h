// Rows of property values with their mean, each number in a picture that suits its size.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "console/text_writer.h"
#include "partitioning/calculations/property_set.h"

namespace vantorel::partitioning {

class SizedPicture {
public:
    constexpr SizedPicture(const char* only) : small_{only}, large_{only} {}
    constexpr SizedPicture(std::string_view small, float limit, std::string_view large)
        : small_{small}, limit_{limit}, large_{large} {}

    std::string operator()(float value) const {
        return picture(value < limit_ ? small_ : large_, value);
    }

private:
    std::string_view small_;
    float limit_ = 0;
    std::string_view large_;
};

struct RowStyle {
    SizedPicture value;
    SizedPicture mean;
    int mean_column = 61;
};

void write_values(TextWriter& out, std::span<const float> values, const SizedPicture& form);

/// Ends the line, with the mean if there are values.
void write_mean(TextWriter& out, std::span<const float> values, const RowStyle& style);

/// The values and their mean.
void write_row(TextWriter& out, std::span<const float> values, const RowStyle& style);

/// The heads "Eq. #1" to "Eq. #6" over the regressions, and an empty line.
void write_equation_heads(TextWriter& out);

/// One line of log Koc for each value that it was estimated from.
void write_regression_rows(TextWriter& out, std::span<const Values> rows);

}  // namespace vantorel::partitioning
